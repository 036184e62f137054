#pragma once
// The advert service over the simulated mediation with an interstitial loaded, so that game code's
// interstitial asks are answered; every interstitial accepted for showing lands in the journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/SimulatedAdverts.h"

namespace TestSupport {

class ReadyInterstitials {
 public:
  using AdsProvider = ::Infrastructure::Services::AdsProvider;

  // Returns whether an interstitial became ready within a few seconds of game time.
  bool Start(Engine::World& world, std::vector<std::string>& journal) {
    using Remote = OrvantaSpace::OrvantaRemoteConfig;
    PrepareSimulatedAdverts();
    Remote::adsConfig.between_interstitial = 0;
    Remote::adsConfig.after_rewarded = 0;
    provider_ = std::make_shared<AdsProvider>();
    provider_->OnServiceCreated();
    OrvantaSpace::OrvantaAds::Init();
    AdsProvider::OnInterstitialStart.Add([&journal] { journal.push_back("interstitial"); });
    return world.RunUntil([] { return OrvantaSpace::OrvantaAds::interstitialFetched; }, 5.0);
  }
  // Lets a shown interstitial close and the next one load.
  static bool AwaitNext(Engine::World& world) {
    return world.RunUntil([] { return AdsProvider::IsInterstitialAvailable("int_next", 0); }, 10.0);
  }
  ~ReadyInterstitials() {
    if (!provider_) return;
    AdsProvider::OnInterstitialStart.Clear();
    provider_.reset();
    AdsProvider::ResetForNewRun();
    Orvanta::ResetForNewRun();
  }

 private:
  std::shared_ptr<AdsProvider> provider_;
};

}  // namespace TestSupport
