#pragma once
// The advert manager on steered simulations: a fresh process with the remote configuration and the
// SDK manager marked ready, advert unit ids set, and a house advert that tests can stand in. No
// player taps the adverts' close buttons: a steered viewer closes each once its video has played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/PublisherPlugin.h"
#include "sdk/CrossPromoHook.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/WorldFixture.h"

namespace SdkAds {

namespace AdCalls = Engine::Devices::AdCalls;
using Engine::Devices::AdMediation;
using Engine::Devices::PublisherPlugin;
using OrvantaSpace::OrvantaAds;
using Remote = OrvantaSpace::OrvantaRemoteConfig;

struct HouseAds : OrvantaSpace::ICrossPromoAds {
  bool interstitial = false, rewardedVideo = false, testMode = false, bannerShown = false;
  std::function<void()> closeInterstitial;
  std::function<void(bool)> endRewarded;
  bool IsInterstitialAvailable(const std::string&) override { return interstitial; }
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override { closeInterstitial = onClosed; }
  bool IsRewardedAvailable(const std::string&) override { return rewardedVideo; }
  void ShowRewarded(const std::string&, std::function<void(bool)> onEnded) override { endRewarded = onEnded; }
  void ShowBanner() override { bannerShown = true; }
  void HideBanner() override { bannerShown = false; }
  bool TestMode() const override { return testMode; }
};

class AdsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    AdMediation::settings().viewerClosesAfterSeconds = 0.0;
    house = std::make_shared<HouseAds>();
    OrvantaSpace::CrossPromoHook::Install(house);
    auto& ids = Remote::adsInternalSettings;
    ids.interstitial_id = "int_unit";
    ids.rewarded_id = "rew_unit";
    ids.banner_id = "banner_unit";
    Remote::adsPlacmentSettings = {{"int_level_up", "on", "interstitial"}, {"int_off", "off", "interstitial"},
                                   {"rew_off", "off", "rewarded"}};
  }
  void TearDown() override {
    OrvantaSpace::CrossPromoHook::Install(nullptr);
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }

  // Starts the advert manager with everything else ready, and runs until its set-up is done.
  void StartAds() {
    Remote::initialized = true;
    OrvantaSpace::OrvantaManager::initialized = true;
    OrvantaAds::Init();
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::adsSdkInitialized; }, 5.0));
    Step(2);
  }
  // Until both full-screen kinds have loaded.
  void LoadAll() {
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched && OrvantaAds::rewardedFetched; }, 5.0));
  }
  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
  static size_t Sent(const std::string& name) { return PublisherPlugin::EventsNamed(name).size(); }
  static size_t Calls(const std::string& member) { return AdCalls::Count(AdMediation::kSdk, member); }

  std::shared_ptr<HouseAds> house;
};

}  // namespace SdkAds
