#pragma once
// The card of a demand energy pack: the energy it adds, no icon marks.
#include <string>

#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class DemandEnergyConsumableItemUI : public ConsumableItemUI {
 public:
  std::string descriptionTextFormat = "{0}";
  Engine::Ptr<::Core::ConsumableItems::DemandEnergyConsumableItem> demandEnergy_ConsumableItem;

  void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) override;
};

}  // namespace Core::UI::ConsumableItems
