#include "game/Core/UI/CurrencyReward/FollowShopCurrencyBarButton.h"

#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"

void FollowShopCurrencyBarButton::OnValidate() {
  if (!button) button = GetComponentInChildren<Engine::UI::Button>(true);
}

void FollowShopCurrencyBarButton::Awake() {
  if (!button) return;
  listenedButton_ = button;
  button->onClick.AddListener(this, &FollowShopCurrencyBarButton::Button_OnClick);
}

void FollowShopCurrencyBarButton::OnDestroy() {
  if (listenedButton_) listenedButton_->onClick.RemoveListener(this, &FollowShopCurrencyBarButton::Button_OnClick);
  listenedButton_ = {};
}

void FollowShopCurrencyBarButton::Button_OnClick() {
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  if (!iap || !iap->RemoteData().isShopEnabled) return;
  ::Core::UI::Providers::ShopUIProvider::InvokeShopCurrencyBarScroll(currencyType);
  ::Audio::AudioExtensions::Play(sfx);
}
