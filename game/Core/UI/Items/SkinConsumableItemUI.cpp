#include "game/Core/UI/Items/SkinConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

void SkinConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  context = newContext;
  DisableCurrencyIcon();
  DisableTimerIcon();
  SetActive(context.skinIcon.get(), true);
  if (item) SetInfoText(item->GetDescription());
  ConsumableItemUI::Init(item, newContext);
}

}  // namespace Core::UI::ConsumableItems
