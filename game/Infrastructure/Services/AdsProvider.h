#pragma once
// The game's advert service: every interstitial and banner request of game code goes through it
// rather than to the SDK. It keeps at most one interstitial request pending and lets windows
// switch interstitials off while they are shown.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

class AdsProvider {
 public:
  static void ShowBanner() { Orvanta::ShowBanner(); }

  // While set, interstitial requests are dropped and none is available.
  static inline bool IsInterstitialForceDisabled = false;
  // An interstitial request is pending.
  static inline bool isInterstitialRequested = false;

  // The gem price screens charge in place of a rewarded video.
  static inline Currencies::Currency SkipAdCurrency{Currencies::CurrencyType::Gem, 15};

  // Raised when an interstitial is accepted for showing and when it has closed (after the
  // caller's own callback); likewise around a rewarded video.
  static inline Engine::Event<> OnInterstitialStart;
  static inline Engine::Event<> OnInterstitialEnd;
  static inline Engine::Event<> OnRewardedStart;
  static inline Engine::Event<> OnRewardedEnd;

  // Whether the SDK has one ready for the placement and none is switched off or pending; the
  // cooldown is not used.
  static bool IsInterstitialAvailable(const std::string& place, int cooldown);
  // Dropped silently (the callback not called) while switched off or while one is pending.
  static void ShowInterstitial(const std::string& place, std::function<void()> callback = {});
  static void ShowInterstitialWithCallback(const std::string& place, const std::function<void()>& endHandler);
};

}  // namespace Infrastructure::Services
