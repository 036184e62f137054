#pragma once
// A money or gem pack.
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Core::ConsumableItems {

class CurrencyConsumableItem : public ConsumableItem {
 public:
  static inline const char* const kPlace = "currency_income_consumable_item";

  ::Infrastructure::Currencies::Currency currency;

  void Use() override;
  std::string GetDescription() const override;
  // Any currency pack, of this kind or a derived one, with the same id and amount.
  bool Equals(const ConsumableItem& other) const override;
};

}  // namespace Core::ConsumableItems
