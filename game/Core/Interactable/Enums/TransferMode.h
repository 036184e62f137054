#pragma once
// What an item step does to an item's parts, as bits: take it in hand, use it, or both.
#include <cstdint>

namespace Core::Interactable::Enums {

enum class TransferMode : int32_t { None = 0, Takeable = 1, Usable = 2 };

inline bool HasFlag(TransferMode mode, TransferMode flag) {
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Core::Interactable::Enums
