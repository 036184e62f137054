#include "game/Infrastructure/Services/AdsProvider.h"

#include <utility>

namespace Infrastructure::Services {

bool AdsProvider::IsInterstitialAvailable(const std::string& place, int /*cooldown*/) {
  return Orvanta::InterstitialAvailable(place) && !IsInterstitialForceDisabled && !isInterstitialRequested;
}

void AdsProvider::ShowInterstitial(const std::string& place, std::function<void()> callback) {
  if (IsInterstitialForceDisabled || isInterstitialRequested) return;
  auto endHandler = [callback = std::move(callback)] {
    if (callback) callback();
    OnInterstitialEnd.Invoke();
    isInterstitialRequested = false;
  };
  ShowInterstitialWithCallback(place, endHandler);
}

// When the SDK refuses, it has already called the end handler.
void AdsProvider::ShowInterstitialWithCallback(const std::string& place, const std::function<void()>& endHandler) {
  if (Orvanta::ShowInterstitial(place, endHandler)) OnInterstitialStart.Invoke();
}

}  // namespace Infrastructure::Services
