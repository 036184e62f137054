#pragma once
// The game's advert service. Only the banner exists so far.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

class AdsProvider {
 public:
  static void ShowBanner() { Orvanta::ShowBanner(); }
  // No interstitial is offered yet.
  static bool IsInterstitialAvailable(const std::string& /*placement*/, float /*cooldown*/) { return false; }
  static void ShowInterstitial(const std::string& /*placement*/, std::function<void()> /*callback*/) {}

  // The gem price screens charge in place of a rewarded video.
  static inline Currencies::Currency SkipAdCurrency{Currencies::CurrencyType::Gem, 15};

  // Raised when an interstitial is accepted for showing and when it has closed (after the
  // caller's own callback); likewise around a rewarded video.
  static inline Engine::Event<> OnInterstitialStart;
  static inline Engine::Event<> OnInterstitialEnd;
  static inline Engine::Event<> OnRewardedStart;
  static inline Engine::Event<> OnRewardedEnd;
};

}  // namespace Infrastructure::Services
