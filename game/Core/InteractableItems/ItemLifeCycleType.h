#pragma once
// Whether a carrying character may throw an item away by itself.
#include <cstdint>

enum class ItemLifeCycleType : int32_t {
  Default = 0,
  // Kept by a carrier's automatic stack clearing.
  NonAutoRemove = 1,
};
