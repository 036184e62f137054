#pragma once
// The card of a money or gem pack: its amount and the currency's icon.
#include <string>

#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class CurrencyConsumableItemUI : public ConsumableItemUI {
 public:
  std::string descriptionTextFormat = "{0}";
  Engine::Ptr<::Core::ConsumableItems::CurrencyConsumableItem> currency_ConsumableItem;

  void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) override;

 protected:
  void RedrawDescription();
};

}  // namespace Core::UI::ConsumableItems
