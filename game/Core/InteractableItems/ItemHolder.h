#pragma once
// The ordinary item holder of machines, counters and characters.
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::InteractableItems {

class ItemHolder : public ItemHolderBase {};

}  // namespace Core::InteractableItems
