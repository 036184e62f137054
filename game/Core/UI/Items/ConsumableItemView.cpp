#include "game/Core/UI/Items/ConsumableItemView.h"

#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::ConsumableItems {

namespace {
void Deactivate(const Engine::Component* widget) {
  if (widget && widget->gameObject()) widget->gameObject()->SetActive(false);
}
}  // namespace

void ConsumableItemView::Initialize(::Core::ConsumableItems::ConsumableItem* item) {
  workItem = Engine::Ptr<::Core::ConsumableItems::ConsumableItem>(item);
  if (!item) return;
  if (descriptionText) descriptionText->SetText(item->GetDescription());
  if (nameText) {
    nameText->SetText(item->nameFormat);
    Deactivate(nameText.get());
  }
}

void ConsumableItemView::DisableTimerIcon() { Deactivate(timerIcon.get()); }
void ConsumableItemView::DisableSkinIcon() { Deactivate(skinIcon.get()); }
void ConsumableItemView::DisableCurrencyIcon() { Deactivate(currencyIcon.get()); }

void ConsumableItemView::EnableNameText() {
  if (nameText && nameText->gameObject()) nameText->gameObject()->SetActive(true);
}

void ConsumableItemView::Rebuild(bool disableLayout) {
  if (!layoutGroup) return;
  if (disableLayout)
    ::Extensions::RebuildWithDisable(*layoutGroup);
  else
    ::Extensions::Rebuild(*layoutGroup);
}

}  // namespace Core::UI::ConsumableItems
