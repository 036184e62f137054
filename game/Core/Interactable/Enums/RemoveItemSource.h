#pragma once
// Whose holder an item step works on: its own, or that of the customer the place serves.
#include <cstdint>

namespace Core::Interactable::Enums {

enum class RemoveItemSource : int32_t { FromHolder = 0, FromActor = 1 };

}  // namespace Core::Interactable::Enums
