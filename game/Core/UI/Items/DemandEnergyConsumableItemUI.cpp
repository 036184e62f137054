#include "game/Core/UI/Items/DemandEnergyConsumableItemUI.h"

#include "engine/dotnet/Format.h"

namespace Core::UI::ConsumableItems {

void DemandEnergyConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  context = newContext;
  DisableSkinIcon();
  DisableTimerIcon();
  demandEnergy_ConsumableItem = Engine::Ptr<::Core::ConsumableItems::DemandEnergyConsumableItem>(
      dynamic_cast<::Core::ConsumableItems::DemandEnergyConsumableItem*>(item));
  if (item) SetInfoText(Engine::Format(descriptionTextFormat, item->GetDescription()));
  DisableCurrencyIcon();
  ConsumableItemUI::Init(item, newContext);
}

}  // namespace Core::UI::ConsumableItems
