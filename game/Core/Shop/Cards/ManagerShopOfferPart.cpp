#include "game/Core/Shop/Cards/ManagerShopOfferPart.h"

#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::Shop {

using ::Core::IAP::IAPProvider;

void ManagerShopOfferPart::Init(const ManagerPartData& partData, bool isBought, PurchaseCallback callback) {
  data = partData;
  if (headerText) headerText->SetText(data.headerText);
  if (businessImage) businessImage->SetSprite(data.businessIcon);
  onPurchaseCallback = std::move(callback);
  if (buyButton && !listening_) {
    buyButton->onClick.AddListener(this, &ManagerShopOfferPart::BuyButton_OnClick);
    listening_ = true;
  }
  auto* store = IAPProvider::Instance;
  if (IAPProvider::IsInitialized()) {
    UpdatePrices();
  } else if (store && !initComplete_) {
    initComplete_ = store->OnInitComplete.Add([this] {
      StopListeningStore();
      UpdatePrices();
      if (!bought_ && IAPProvider::Instance && !purchased_)
        purchased_ = IAPProvider::Instance->OnProductPurchased.Add(this, &ManagerShopOfferPart::IAPProvider_OnProductPurchased);
    }, this);
  }
  if (isBought) {
    SetBought();
    return;
  }
  if (store && !purchased_) purchased_ = store->OnProductPurchased.Add(this, &ManagerShopOfferPart::IAPProvider_OnProductPurchased);
}

void ManagerShopOfferPart::UpdatePrices() {
  if (data.managerProductData) SetPrice(IAPProvider::GetFormattedPriceForProduct(*data.managerProductData));
}

void ManagerShopOfferPart::SetPrice(const std::string& text) {
  if (costText) costText->SetText(text);
}

void ManagerShopOfferPart::SetBought() {
  bought_ = true;
  if (boughtObject) boughtObject->SetActive(true);
  StopListeningButton();
}

void ManagerShopOfferPart::BuyButton_OnClick() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    if (IAPProvider::Instance && data.managerProductData) IAPProvider::Instance->BuyProductById(data.managerProductData->id);
  } else {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(buyButton->transform()->position());
  }
  ::Audio::AudioExtensions::Play(buySounds);
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void ManagerShopOfferPart::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  if (!data.managerProductData || product.key != data.managerProductData->key || bought_) return;
  if (onPurchaseCallback) onPurchaseCallback(*this, data);
}

void ManagerShopOfferPart::StopListeningButton() {
  if (buyButton && listening_) buyButton->onClick.RemoveListener(this, &ManagerShopOfferPart::BuyButton_OnClick);
  listening_ = false;
}

void ManagerShopOfferPart::StopListeningStore() {
  if (auto* store = IAPProvider::Instance; store && initComplete_) store->OnInitComplete.Remove(initComplete_);
  initComplete_ = 0;
}

void ManagerShopOfferPart::OnDestroy() {
  StopListeningButton();
  StopListeningStore();
  if (auto* store = IAPProvider::Instance; store && purchased_) store->OnProductPurchased.Remove(purchased_);
  purchased_ = 0;
}

}  // namespace Core::Shop
