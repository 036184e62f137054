#pragma once
// The per-upgrade rule adder over item kinds.
#include "game/Core/InteractableItems/ItemType.h"

#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdderT.h"

namespace Core::Interactable {

class OnUpgradeStuffDisplayedRuleAdder_ItemType : public OnUpgradeStuffDisplayedRuleAdderT<::ItemType> {};

}  // namespace Core::Interactable
