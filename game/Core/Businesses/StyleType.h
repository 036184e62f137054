#pragma once
// The visual styles of a level of equipment. Saved as its number, so values never change; `None`
// in a per-style table entry means any style.
#include <cstdint>

enum class StyleType : int32_t {
  None = 0,
  Style_1 = 1,
  Style_2 = 2,
  Style_3 = 3,
};
