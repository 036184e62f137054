#include "game/Core/UI/Shop/ShopItemUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Shop {

void ShopItemUI::Awake() {
  if (purchaseButton && !listening_) {
    purchaseButton->onClick.AddListener(this, &ShopItemUI::OnPurchasedButtonClicked);
    listening_ = true;
  }
}

void ShopItemUI::OnDestroy() {
  if (purchaseButton && listening_) purchaseButton->onClick.RemoveListener(this, &ShopItemUI::OnPurchasedButtonClicked);
  listening_ = false;
}

void ShopItemUI::SetAll(const std::vector<Engine::Ptr<Engine::GameObject>>& objects, bool active) {
  for (const auto& go : objects)
    if (go) go->SetActive(active);
}

void ShopItemUI::Init(::Core::Shop::ShopItemData* itemData, ::Core::IAP::ProductData* product) {
  // Bound here too: a card wired after its creation is pressable once bound to its product.
  Awake();
  shopItemData = itemData;
  productData = product;
  if (auto* store = dynamic_cast<::Core::IAP::IAPProductData*>(product)) {
    if (priceIcon) priceIcon->gameObject()->SetActive(false);
    std::optional<Engine::Devices::StoreProduct> entry;
    if (auto* iap = ::Core::IAP::IAPProvider::Instance) entry = iap->GetProductById(store->id);
    if (entry) {
      if (priceText) priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*entry));
    } else {
      Engine::Log::Error("Something went wrong.. Product is null in " + std::to_string(static_cast<int>(store->key)), this);
    }
  } else if (auto* shopProduct = dynamic_cast<::Core::IAP::ShopProductData*>(product)) {
    // Game-currency prices read as plain digits, never shortened.
    if (priceText) priceText->SetText(std::to_string(shopProduct->price.value));
    if (priceIcon) {
      if (auto* all = ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::AllCurrenciesData>())
        priceIcon->SetSprite(all->GetCurrencyDataByType(shopProduct->price.type).icon);
      priceIcon->gameObject()->SetActive(true);
    }
    if (currencyRequirement) currencyRequirement->requiredCurrency = shopProduct->price;
  }
  SetAll(onFirstPurchaseBonusShow, false);
  SetAll(onFirstPurchaseBonusHide, true);
}

void ShopItemUI::OnPurchasedButtonClicked() {
  ::Audio::AudioExtensions::Play(purchaseSounds);
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    Providers::NoInternetWarningUIProvider::Show(purchaseButton ? purchaseButton->transform()->position() : transform()->position());
    return;
  }
  OnPurchaseButtonPressed.Invoke(productData, shopItemData, [self = Engine::Ptr<ShopItemUI>(this)](bool success) {
    // The answer may come after the shop was closed and this card destroyed.
    if (self) self->OnPurchaseCallback(success);
  });
}

void ShopItemUI::OnPurchaseCallback(bool success) {
  if (success) TrySoldOut();
}

bool ShopItemUI::TrySoldOut() {
  if (!shopItemData || !shopItemData->canSoldOut) return false;
  SetAll(onSoldOutShow, true);
  OnSoldOut.Invoke(this, productData);
  return true;
}

void ShopItemUI::ResetSoldOut() { SetAll(onSoldOutShow, false); }

void ShopItemUI::ShowFirstPurchaseBonus() {
  if (!shopItemData || !shopItemData->hasFirstPurchaseBonus) return;
  SetAll(onFirstPurchaseBonusShow, true);
  SetAll(onFirstPurchaseBonusHide, false);
}

void ShopItemUI::HideFirstPurchaseBonus() {
  if (!shopItemData || !shopItemData->hasFirstPurchaseBonus) return;
  SetAll(onFirstPurchaseBonusShow, false);
  SetAll(onFirstPurchaseBonusHide, true);
}

}  // namespace Core::UI::Shop
