#pragma once
// Which hand of a character holds a tool.
#include <cstdint>

namespace Core::InteractableItems::Tools {

enum class HandType : int32_t {
  Right = 0,
  Left = 1,
};

}  // namespace Core::InteractableItems::Tools
