#include "game/Core/UI/UIProvider/UIProviderBase.h"

#include "game/Core/Audio/AudioService.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::AudioService;
using ::Infrastructure::Services::InputSystem;

void UIProviderBase::OnShow() {
  if (disableBannerOnShow) {
    Orvanta::StopBannerAutoRefresh();
    Orvanta::HideBanner();
  }
  if (disableGameSoundsOnShow) AudioService::GameSoundsOff();
  if (disableInterstitialOnShow) AdsProvider::IsInterstitialForceDisabled = true;
  if (disablePlayerInputOnShow) InputSystem::InputEnable(false);
}

void UIProviderBase::OnHide() {
  if (disableBannerOnShow) {
    Orvanta::StartBannerAutoRefresh();
    Orvanta::ShowBanner();
  }
  if (disableGameSoundsOnShow) AudioService::GameSoundsOn();
  if (disableInterstitialOnShow) AdsProvider::IsInterstitialForceDisabled = false;
  if (disablePlayerInputOnShow) InputSystem::InputEnable(true);
}

}  // namespace Core::UI::Providers
