#include "game/Core/Shop/Currency_ShopItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ProductData.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

namespace {

std::shared_ptr<Engine::Rendering::Sprite> IconOf(::Infrastructure::Currencies::CurrencyType type) {
  auto* all = ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::AllCurrenciesData>();
  return all ? all->GetCurrencyDataByType(type).icon : nullptr;
}

}  // namespace

const ::Core::IAP::IAPCurrencyItem* Currency_ShopItemUI::CurrencyItem() const {
  ::Core::IAP::IAPCurrencyItem* item = nullptr;
  return productData && productData->TryGetItem(item) ? item : nullptr;
}

void Currency_ShopItemUI::Init(ShopItemData* itemData, ::Core::IAP::ProductData* product) {
  ShopItemUI::Init(itemData, product);
  ShowAmount();
}

void Currency_ShopItemUI::ShowAmount() {
  if (const auto* item = CurrencyItem()) {
    const auto amount = item->Currency();
    if (currencyAmountText) currencyAmountText->SetText(SimpleTypeExtentions::FormatToBigNumber(amount.value));
    if (currencyIcon) currencyIcon->SetSprite(IconOf(amount.type));
  } else if (currencyAmountText) {
    currencyAmountText->SetText("???");
  }
  if (currencyIcon) currencyIcon->gameObject()->SetActive(true);
}

void Currency_ShopItemUI::ShowFirstPurchaseBonus() {
  const auto* item = CurrencyItem();
  if (!item || !productData->HasExtras<::Core::IAP::IAPDoubleReward>()) return;
  ShopItemUI::ShowFirstPurchaseBonus();
  const auto amount = item->Currency();
  if (oldCurrencyAmountText) oldCurrencyAmountText->SetText(SimpleTypeExtentions::FormatToBigNumber(amount.value));
  if (newCurrencyAmountText) newCurrencyAmountText->SetText(SimpleTypeExtentions::FormatToBigNumber(amount.value * 2));
  if (newCurrencyAmountIcon) newCurrencyAmountIcon->SetSprite(IconOf(amount.type));
}

}  // namespace Core::Shop
