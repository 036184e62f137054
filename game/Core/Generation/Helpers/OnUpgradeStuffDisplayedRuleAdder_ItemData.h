#pragma once
// The per-upgrade rule adder over item data.
#include "game/Core/InteractableItems/ItemData.h"

#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdderT.h"

namespace Core::Interactable {

class OnUpgradeStuffDisplayedRuleAdder_ItemData : public OnUpgradeStuffDisplayedRuleAdderT<Engine::Ptr<ItemData>> {};

}  // namespace Core::Interactable
