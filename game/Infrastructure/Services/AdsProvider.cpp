#include "game/Infrastructure/Services/AdsProvider.h"

#include <utility>

#include "engine/devices/AdMediation.h"
#include "sdk/OrvantaAds.h"

namespace Infrastructure::Services {

using Engine::Devices::AdMediation;

AdsProvider::~AdsProvider() {
  if (Instance == this) {
    OnServiceDestroyed();
    Instance = nullptr;
  }
}

void AdsProvider::OnServiceCreated() {
  Instance = this;
  // A displayed or failed interstitial ends the pending request.
  displayedSubscription_ = AdMediation::Interstitial().OnAdDisplayedEvent.Add(
      [](const std::string&, const Engine::Devices::AdInfo&) { isInterstitialRequested = false; });
  displayFailedSubscription_ = AdMediation::Interstitial().OnAdDisplayFailedEvent.Add(
      [](const std::string&, const Engine::Devices::AdErrorInfo&, const Engine::Devices::AdInfo&) {
        isInterstitialRequested = false;
      });
  HandleRemoteData(remoteData);
}

void AdsProvider::OnServiceDestroyed() {
  AdMediation::Interstitial().OnAdDisplayedEvent.Remove(displayedSubscription_);
  AdMediation::Interstitial().OnAdDisplayFailedEvent.Remove(displayFailedSubscription_);
}

void AdsProvider::HandleRemoteData(Core::Infrastructure::Saves::RemoteDataBase& /*data*/) {
  // A malformed section is logged by the reader and leaves the authored values.
  remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().AdsData), remoteData);
}

const AdsProvider::RemoteData& AdsProvider::Remote() {
  static const RemoteData kDefaults;
  return Instance ? Instance->remoteData : kDefaults;
}

bool AdsProvider::IsInterstitialAvailable(const std::string& place, int /*cooldown*/) {
  return Orvanta::InterstitialAvailable(place) && !IsInterstitialForceDisabled && !isInterstitialRequested;
}

bool AdsProvider::IsInterstitialTimerAvailable(const std::string& place) {
  return Remote().isInterstitialTimerEnabled && IsInterstitialAvailable(place, 0);
}

void AdsProvider::ShowInterstitial(const std::string& place, std::function<void()> callback) {
  if (IsInterstitialForceDisabled || isInterstitialRequested) return;
  auto endHandler = [callback = std::move(callback)] {
    if (callback) callback();
    OnInterstitialEnd.Invoke();
    isInterstitialRequested = false;
  };
  if (IsInterstitialTimerAvailable(place) && ShowInterstitialTimer) {
    isInterstitialRequested = true;
    ShowInterstitialTimer([place, endHandler] { ShowInterstitialWithCallback(place, endHandler); });
    return;
  }
  ShowInterstitialWithCallback(place, endHandler);
}

// When the SDK refuses, it has already called the end handler.
void AdsProvider::ShowInterstitialWithCallback(const std::string& place, const std::function<void()>& endHandler) {
  if (Orvanta::ShowInterstitial(place, endHandler)) OnInterstitialStart.Invoke();
}

void AdsProvider::ResetInterstitialTimer() { OrvantaSpace::OrvantaAds::ResetInterstitialTimer(); }

bool AdsProvider::IsRewardedAvailable(const std::string& place) { return Orvanta::RewardedAvailable(place); }

bool AdsProvider::TryShowRewarded(const std::string& place, std::function<void(bool)> callback) {
  if (IsRewardedForceDisabled || !IsRewardedAvailable(place)) return false;
  OnRewardedStart.Invoke();
  Orvanta::ShowRewarded(place, [callback = std::move(callback)](bool earned) {
    if (callback) callback(earned);
    OnRewardedEnd.Invoke();
  });
  return true;
}

void AdsProvider::ResetForNewRun() {
  IsInterstitialForceDisabled = false;
  IsRewardedForceDisabled = false;
  isInterstitialRequested = false;
  ShowInterstitialTimer = nullptr;
}

}  // namespace Infrastructure::Services
