#include "game/Core/UI/Items/ConsumableItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::ConsumableItems {

void ConsumableItemView::Initialize(::Core::ConsumableItems::ConsumableItem* item) {
  workItem = Engine::Ptr<::Core::ConsumableItems::ConsumableItem>(item);
  if (!item) return;
  auto icon = Engine::Instantiate(item->IconTemplate(), iconParent.get());
  consumableItemUI = icon ? icon->GetComponent<ConsumableItemUI>() : Engine::Ptr<ConsumableItemUI>();
  if (!consumableItemUI) {
    Engine::Log::Error("Something went wrong.. The item " + item->uniqueID + " has no card template.", this);
    if (icon) Engine::Object::Destroy(icon.get());
    return;
  }
  consumableItemUI->Init(item, Context(descriptionText, currencyIcon, timerIcon, skinIcon, nameText));
}

void ConsumableItemView::DisableTimerIcon() {
  if (consumableItemUI) consumableItemUI->DisableTimerIcon();
}
void ConsumableItemView::DisableSkinIcon() {
  if (consumableItemUI) consumableItemUI->DisableSkinIcon();
}
void ConsumableItemView::DisableCurrencyIcon() {
  if (consumableItemUI) consumableItemUI->DisableCurrencyIcon();
}
void ConsumableItemView::EnableNameText() {
  if (consumableItemUI) consumableItemUI->EnableNameText();
}

void ConsumableItemView::Rebuild(bool disableLayout) {
  if (!layoutGroup) return;
  if (disableLayout)
    ::Extensions::RebuildWithDisable(*layoutGroup);
  else
    ::Extensions::Rebuild(*layoutGroup);
}

}  // namespace Core::UI::ConsumableItems
