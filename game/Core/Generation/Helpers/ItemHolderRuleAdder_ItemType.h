#pragma once
// The item-holder rule adder over item data.
#include "game/Core/Generation/Helpers/ItemHolderRuleAdderT.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::Interactable {

class ItemHolderRuleAdder_ItemType : public ItemHolderRuleAdderT<Engine::Ptr<ItemData>> {};

}  // namespace Core::Interactable
