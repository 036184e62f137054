#pragma once
// A purchased amount of one currency.
#include "game/Core/IAP/Items/IAPItem.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Core::IAP {

class IAPCurrencyItem : public IAPItem {
 public:
  static inline const char* const kPlace = "currency_income_in_app_purchase";

  ::Infrastructure::Currencies::Currency currency;

  virtual ::Infrastructure::Currencies::Currency Currency() const { return currency; }
  void Use() override;
};

}  // namespace Core::IAP
