#pragma once
// The card of a money pack that follows the location's progress: its text is redrawn whenever
// the pack is sized again.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class UpdatableMoneyConsumableItemUI : public CurrencyConsumableItemUI {
 public:
  Engine::Ptr<::Core::ConsumableItems::UpdatableMoneyConsumableItem> updatableMoneyConsumableItem;

  void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) override;

 protected:
  void OnDestroy() override;

 private:
  void Item_OnValueChanged(uint64_t value);
  Engine::SubscriptionId changed_ = 0;
};

}  // namespace Core::UI::ConsumableItems
