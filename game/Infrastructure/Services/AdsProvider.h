#pragma once
// The game's advert service: every interstitial, rewarded video and banner request of game code
// goes through it rather than to the SDK. It keeps at most one interstitial request pending, lets
// windows and developer options switch adverts off, can show a countdown window before an
// interstitial, and raises events around full-screen adverts.
#include <functional>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

class AdsProvider : public Engine::DataAsset,
                    public IService,
                    public Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  // The game's remote advert settings (the "AdsData" text of the game's remote section).
  class RemoteData : public Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isInterstitialTimerEnabled = true;
    bool useStaticInterstitialReward = true;
    int staticInterstitialRewardValue = 100;
    float interstitialRewardAreaMultiplier = 0.1f;
    bool isRvIncomeBoostHasPopup = false;
    bool isRvMoneyBoostValueDependFromAreaCost = false;
    bool isRvIdleIncomeValueDependFromAreaCost = false;
    bool isVIPIncomeValueDependFromAreaCost = false;
    int maxAvailableRvPlacements = 3;
    ENGINE_JSON_FIELDS(RemoteData, isInterstitialTimerEnabled, useStaticInterstitialReward,
                       staticInterstitialRewardValue, interstitialRewardAreaMultiplier, isRvIncomeBoostHasPopup,
                       isRvMoneyBoostValueDependFromAreaCost, isRvIdleIncomeValueDependFromAreaCost,
                       isVIPIncomeValueDependFromAreaCost, maxAvailableRvPlacements)
  };

  RemoteData remoteData;

  // The created service; empty before creation and once the asset is destroyed.
  static inline AdsProvider* Instance = nullptr;

  // While set, interstitial requests are dropped and none is available.
  static inline bool IsInterstitialForceDisabled = false;
  // While set, rewarded requests are refused.
  static inline bool IsRewardedForceDisabled = false;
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

  // The countdown window before an interstitial (InterstitialTimerUIProvider.Show): it counts
  // down, hides, runs the continuation and then pays its reward. The user interface installs it;
  // without it the interstitial follows at once.
  static inline std::function<void(std::function<void()>)> ShowInterstitialTimer;

  ~AdsProvider() override;

  void OnServiceCreated() override;
  void OnServiceDestroyed();
  // Overwrites remoteData from the remote "AdsData" text; the argument is not used.
  void HandleRemoteData(Core::Infrastructure::Saves::RemoteDataBase& data) override;
  // The created service's settings; before it exists, a new record's defaults.
  static const RemoteData& Remote();

  static void ShowBanner() { Orvanta::ShowBanner(); }
  static void HideBanner() { Orvanta::HideBanner(); }
  static void StartBannerAutoRefresh() { Orvanta::StartBannerAutoRefresh(); }
  static void StopBannerAutoRefresh() { Orvanta::StopBannerAutoRefresh(); }

  // Whether the SDK has one for the placement and none is switched off or pending; the cooldown is
  // not used.
  static bool IsInterstitialAvailable(const std::string& place, int cooldown);
  static bool IsInterstitialTimerAvailable(const std::string& place);
  // Dropped silently (the callback not called) while switched off or while one is pending.
  static void ShowInterstitial(const std::string& place, std::function<void()> callback = {});
  static void ShowInterstitialWithCallback(const std::string& place, const std::function<void()>& endHandler);
  static void ResetInterstitialTimer();

  static bool IsRewardedAvailable(const std::string& place);
  // False (the callback not called) while switched off or when no video is available; otherwise
  // the callback later receives once whether the reward was earned.
  static bool TryShowRewarded(const std::string& place, std::function<void(bool)> callback = {});

  // Back to a fresh process's switches and subscriptions.
  static void ResetForNewRun();

 private:
  Engine::SubscriptionId displayedSubscription_{};
  Engine::SubscriptionId displayFailedSubscription_{};
};

}  // namespace Infrastructure::Services
