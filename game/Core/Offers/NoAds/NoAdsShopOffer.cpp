/*
 * Fills the shop card from the running no-ads offer and follows its purchase event. Init decides
 * whether the card shows, and can be called again, since the button listener and the purchase
 * subscription are each added only once. A press does not buy here but leads to the offer's full
 * window.
 */
#include "game/Core/Offers/NoAds/NoAdsShopOffer.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Offers {

void NoAdsShopOffer::Awake() {
  // Init calls this directly besides the engine's own call, and without the flag one press would
  // be handled twice.
  if (purchaseButton && !listening_) {
    purchaseButton->onClick.AddListener(this, &NoAdsShopOffer::PurchaseButton_OnClick);
    listening_ = true;
  }
}

void NoAdsShopOffer::Init() {
  Awake();
  // Leaves before looking up the offer, so a hidden card gets no gem text or subscription from
  // this call.
  if (!NoAdsOffer::IsAvailable) {
    Hide();
    return;
  }
  Show();
  offer_ = ::Infrastructure::Services::Service::Find<NoAdsOffer>();
  if (!offer_) return;
  coinsText.SetObject(std::to_string(offer_->GetGemsRewardValue()));
  if (gemsCountText) coinsText.SetupText(*gemsCountText);
  // A nonzero id means the card already listens.
  if (!purchased_) purchased_ = offer_->OnPurchased.Add(this, &NoAdsShopOffer::NoAdsOffer_OnPurchased);
}

void NoAdsShopOffer::Show() {
  if (content) content->SetActive(true);
  if (costCount && noAdsProduct) costCount->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*noAdsProduct));
}

void NoAdsShopOffer::Hide() {
  if (content) content->SetActive(false);
}

void NoAdsShopOffer::ShowFullScreenOffer() {
  // The shop is told to hide before the offer's window is queued.
  if (isNeedHideShopUI) ::Core::UI::Providers::ShopUIProvider::HideShopUI();
  if (offer_) offer_->ShowOffer();
}

void NoAdsShopOffer::PurchaseButton_OnClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
  // Offline, the warning appears at the button's position and the shop stays open.
  if (::Infrastructure::Services::InternetStatus::IsConnected())
    ShowFullScreenOffer();
  else
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
}

void NoAdsShopOffer::NoAdsOffer_OnPurchased() {
  if (offer_ && purchased_) offer_->OnPurchased.Remove(purchased_);
  // Zero lets a later Init subscribe again and keeps OnDestroy from removing the id twice.
  purchased_ = 0;
  Hide();
}

void NoAdsShopOffer::OnDestroy() {
  if (purchaseButton && listening_) purchaseButton->onClick.RemoveListener(this, &NoAdsShopOffer::PurchaseButton_OnClick);
  listening_ = false;
  if (offer_ && purchased_) offer_->OnPurchased.Remove(purchased_);
  purchased_ = 0;
}

}  // namespace Core::Offers
