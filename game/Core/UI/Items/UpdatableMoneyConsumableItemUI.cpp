#include "game/Core/UI/Items/UpdatableMoneyConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

void UpdatableMoneyConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  CurrencyConsumableItemUI::Init(item, newContext);
  auto* updatable = dynamic_cast<::Core::ConsumableItems::UpdatableMoneyConsumableItem*>(item);
  if (!updatable) return;
  if (updatableMoneyConsumableItem && changed_) updatableMoneyConsumableItem->OnValueChanged.Remove(changed_);
  updatableMoneyConsumableItem = Engine::Ptr<::Core::ConsumableItems::UpdatableMoneyConsumableItem>(updatable);
  changed_ = updatable->OnValueChanged.Add(this, &UpdatableMoneyConsumableItemUI::Item_OnValueChanged);
  updatable->ForceUpdate();
}

void UpdatableMoneyConsumableItemUI::Item_OnValueChanged(uint64_t) { RedrawDescription(); }

void UpdatableMoneyConsumableItemUI::OnDestroy() {
  if (updatableMoneyConsumableItem && changed_) updatableMoneyConsumableItem->OnValueChanged.Remove(changed_);
  changed_ = 0;
}

}  // namespace Core::UI::ConsumableItems
