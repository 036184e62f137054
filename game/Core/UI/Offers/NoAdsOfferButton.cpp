#include "game/Core/UI/Offers/NoAdsOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

NoAdsOfferButton::~NoAdsOfferButton() {
  if (button && listening_) button->onClick.RemoveListener(this, &NoAdsOfferButton::Button_OnClick);
}

void NoAdsOfferButton::ManualAwake() {
  Hide();
  if (button && !listening_) {
    button->onClick.AddListener(this, &NoAdsOfferButton::Button_OnClick);
    listening_ = true;
  }
}

void NoAdsOfferButton::Show() {
  if (IsShown()) return;
  if (onScreenUIPart) onScreenUIPart->Show(0.3f);
  gameObject()->SetActive(true);
}

void NoAdsOfferButton::Hide() {
  if (!IsShown()) return;
  if (onScreenUIPart) onScreenUIPart->Hide(1.0f);
  gameObject()->SetActive(false);
}

bool NoAdsOfferButton::IsShown() const { return gameObject()->activeSelf(); }

void NoAdsOfferButton::Button_OnClick() {
  using Providers::NoAdsOfferUIProvider;
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    if (auto* offer = ::Infrastructure::Services::Service::Find<::Core::Offers::NoAdsOffer>())
      offer->ShowOffer();
    else if (NoAdsOfferUIProvider::Instance)
      // The offer again with the gems it was made with.
      NoAdsOfferUIProvider::Show(NoAdsOfferUIProvider::Instance->gemsValue);
  } else {
    Providers::NoInternetWarningUIProvider::Show(transform()->position());
  }
  ::Infrastructure::Services::AudioService::PlaySound(pressButtonSound, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI
