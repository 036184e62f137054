#include "game/Core/UI/Items/ConsumableItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Factory.h"

namespace Core::UI::ConsumableItems {

void ConsumableItemUI::SetActive(const Engine::Component* widget, bool active) {
  if (widget && widget->gameObject()) widget->gameObject()->SetActive(active);
}

void ConsumableItemUI::SetInfoText(const std::string& text) {
  if (context.infoText) context.infoText->SetText(text);
}

void ConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  itemData = Engine::Ptr<::Core::ConsumableItems::ConsumableItem>(item);
  context = newContext;
  auto* parent = transform()->parent();
  parentRectTransform = Engine::Ptr<Engine::UI::RectTransform>(parent ? Engine::UI::RectOf(*parent->gameObject()) : nullptr);
  ownRectTransform = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*gameObject()));
  if (ownRectTransform) ownRectTransform->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void ConsumableItemUI::EnableNameText() {
  if (!context.nameText) return;
  SetActive(context.nameText.get(), true);
  if (itemData) itemData->LocalizationText().SetupText(*context.nameText);
}

void ConsumableItemUI::DisableNameText() { SetActive(context.nameText.get(), false); }
void ConsumableItemUI::DisableTimerIcon() { SetActive(context.timerIcon.get(), false); }
void ConsumableItemUI::DisableSkinIcon() { SetActive(context.skinIcon.get(), false); }
void ConsumableItemUI::DisableCurrencyIcon() { SetActive(context.currencyIcon.get(), false); }

}  // namespace Core::UI::ConsumableItems
