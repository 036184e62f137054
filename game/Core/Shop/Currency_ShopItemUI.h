#pragma once
// A currency pack in the shop: the card with the amount it grants and the currency's icon, and,
// while the first-purchase bonus lasts on a double-reward pack, the amount and twice the amount.
#include <cstdint>

#include "game/Core/UI/Shop/ShopItemUI.h"

namespace Core::IAP {
class IAPCurrencyItem;
}

namespace Core::Shop {

class Currency_ShopItemUI : public ::Core::UI::Shop::ShopItemUI {
 public:
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Text> currencyAmountText;
  Engine::Ptr<Engine::UI::Text> oldCurrencyAmountText;
  Engine::Ptr<Engine::UI::Text> newCurrencyAmountText;
  Engine::Ptr<Engine::UI::Image> newCurrencyAmountIcon;

  void Init(ShopItemData* itemData, ::Core::IAP::ProductData* product) override;
  void ShowFirstPurchaseBonus() override;

 protected:
  // The amount, its icon and the icon switched on; "???" without a currency item.
  void ShowAmount();
  const ::Core::IAP::IAPCurrencyItem* CurrencyItem() const;
};

}  // namespace Core::Shop
