#include "AdsFixture.h"
#include <cmath>

#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdQuality.h"

namespace SdkAds {

class Interstitials : public AdsTest {
 protected:
  // Shows one mediation interstitial and waits for its close; returns whether it started.
  bool ShowAndClose(const std::string& placement = "int_level_up") {
    if (!RunUntil([] { return OrvantaAds::interstitialFetched; }, 60.0)) return false;
    if (!OrvantaAds::ShowInterstitial(placement, nullptr)) return false;
    return RunUntil([] { return !OrvantaAds::interstitialShowing; }, 10.0);
  }
  // The earliest time from now, in whole seconds, at which an interstitial is allowed.
  int SecondsUntilAllowed(int limit = 120) {
    for (int s = 0; s <= limit; ++s) {
      if (OrvantaAds::CheckingInterstitalTimeIntervals()) return s;
      Advance(1.0);
    }
    return -1;
  }
};

TEST_F(Interstitials, AFreshInstallationWaitsTheFirstStartDelayAndLaterRunsTheStartDelay) {
  Remote::adsConfig.after_first_start = 60;
  Remote::adsConfig.after_start = 30;
  StartAds();
  const float start = OrvantaAds::gameStartTime;
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
  Advance(55.0 - (Engine::Time::time() - start));
  EXPECT_FALSE(OrvantaAds::InterstitialAvailable("int_level_up"));
  EXPECT_FALSE(OrvantaAds::ShowInterstitial("int_level_up", nullptr));
  Advance(6.0);
  EXPECT_TRUE(OrvantaAds::InterstitialAvailable("int_level_up"));
  ASSERT_TRUE(ShowAndClose());
  EXPECT_EQ(store->GetInt("firstInstallation"), 1);
  EXPECT_EQ(OrvantaAds::TimeAfterStart(), 30);
}

TEST_F(Interstitials, TheIntervalFollowsTheArrayByCountThenThePlainInterval) {
  Remote::adsConfig.after_start = 0;
  Remote::adsConfig.after_rewarded = 0;
  Remote::adsConfig.between_interstitial = 35;
  Remote::adsConfig.between_interstitial_array = std::vector<int>{20, 40};
  StartAds();
  std::vector<int> waits;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(ShowAndClose()) << i;
    waits.push_back(SecondsUntilAllowed());
  }
  EXPECT_EQ(waits, (std::vector<int>{20, 40, 35, 35}));
  EXPECT_EQ(OrvantaAds::BetweenInterstitials(0, 35), 35);
}

TEST_F(Interstitials, TheIntervalPhaseEnteredThroughARewardedVideoCountsFromTheStart) {
  Remote::adsConfig.after_start = 30;
  Remote::adsConfig.after_rewarded = 45;
  Remote::adsConfig.between_interstitial = 35;
  Remote::adsConfig.between_interstitial_array = std::vector<int>{5};
  StartAds();
  LoadAll();
  OrvantaAds::ShowRewarded("rew_idle_income", nullptr);
  ASSERT_TRUE(RunUntil([] { return !OrvantaAds::rewardedShowing; }, 10.0));
  EXPECT_TRUE(OrvantaAds::_skipStartInterstitialAds);
  EXPECT_EQ(store->GetInt("firstInstallation"), 1);
  // Count 0: the plain interval from the manager's start, and 45 s after the video.
  EXPECT_EQ(OrvantaAds::BetweenInterstitials(OrvantaAds::interstitalCounter, 35), 35);
  const float closed = OrvantaAds::timeSinceLastRewarded;
  const int wait = SecondsUntilAllowed();
  EXPECT_NEAR(Engine::Time::time() - closed, 45.0f, 1.0f) << wait;
}

TEST_F(Interstitials, RefusalsCallTheCloseCallbackAtOnce) {
  Remote::adsConfig.after_start = 0;
  struct Case {
    const char* name;
    std::string placement;
    bool disabled;
    bool houseAvailable;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"listed off", "int_off", false, true, false},
      {"listed on", "int_level_up", false, false, true},
      {"unlisted", "int_other", false, false, true},
      {"disabel_interstitial", "int_level_up", true, false, false},
  };
  StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Remote::adsConfig.disabel_interstitial = c.disabled;
    house->interstitial = c.houseAvailable;
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 60.0));
    OrvantaAds::_skipStartInterstitialAds = false;
    int closed = 0;
    EXPECT_EQ(OrvantaAds::ShowInterstitial(c.placement, [&] { ++closed; }), c.shown);
    if (c.shown) {
      ASSERT_TRUE(RunUntil([] { return !OrvantaAds::interstitialShowing; }, 10.0));
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(house->closeInterstitial, nullptr);
  }
  // Availability ignores the remote refusal.
  Remote::adsConfig.disabel_interstitial = true;
  OrvantaAds::_skipStartInterstitialAds = false;
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 60.0));
  EXPECT_TRUE(OrvantaAds::InterstitialAvailable("int_level_up"));
}

TEST_F(Interstitials, AShowWhileALoadIsInFlightUsesTheHouseAdvertWhenTheTimeRulesPass) {
  Remote::adsConfig.after_start = 0;
  AdMediation::SetAnswer("LoadInterstitial", Engine::Devices::NativeAnswer::Never());
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetching; }, 5.0));
  int closed = 0;
  EXPECT_FALSE(OrvantaAds::ShowInterstitial("int_level_up", [&] { ++closed; }));
  EXPECT_EQ(closed, 1);
  house->interstitial = true;
  EXPECT_TRUE(OrvantaAds::ShowInterstitial("int_level_up", [&] { ++closed; }));
  ASSERT_TRUE(house->closeInterstitial);
  EXPECT_TRUE(OrvantaAds::interstitialShowing);
  house->closeInterstitial();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(OrvantaAds::interstitialShowing);
  // The house path sends no events and leaves the installation's flag alone.
  EXPECT_EQ(Sent("int_start"), 0u);
  EXPECT_EQ(store->GetInt("firstInstallation"), 0);
}

TEST_F(Interstitials, HouseTestModeTakesInterstitialsOnlyFromTheHouse) {
  Remote::adsConfig.after_start = 0;
  house->testMode = true;
  house->interstitial = true;
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
  EXPECT_TRUE(OrvantaAds::ShowInterstitial("int_level_up", nullptr));
  EXPECT_TRUE(house->closeInterstitial);
  EXPECT_EQ(Calls("ShowInterstitial"), 0u);
  house->closeInterstitial();
  EXPECT_FALSE(OrvantaAds::ShowInterstitial("int_off", nullptr));
}

TEST_F(Interstitials, TheRetryWaitGrowsByFiveSecondsAndStaysAtItsCap) {
  AdMediation::SetAnswer("LoadInterstitial", Engine::Devices::NativeAnswer::Fail());
  AdMediation::settings().loadDelaySeconds = 0.0;
  StartAds();
  Advance(5.0 + 10 + 15 + 20 + 25 + 30 + 35 + 35 + 1);
  const auto loads = AdCalls::Named(AdMediation::kSdk, "LoadInterstitial");
  ASSERT_EQ(loads.size(), 9u);
  std::vector<int> gaps;
  for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(static_cast<int>(std::lround(loads[i].realtime - loads[i - 1].realtime)));
  EXPECT_EQ(gaps, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 35}));
  EXPECT_EQ(Sent("int_not_loaded"), 9u);
  // A successful load resets the count, not the wait.
  AdMediation::SetAnswer("LoadInterstitial", Engine::Devices::NativeAnswer::Succeed());
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 40.0));
  EXPECT_EQ(OrvantaAds::interstitialFetchCount, 0.0f);
  EXPECT_FLOAT_EQ(OrvantaAds::fetchInterstitialDelay, 35.0f);
}

TEST_F(Interstitials, ResetInterstitialTimerCountsOnlyInTheIntervalPhase) {
  Remote::adsConfig.after_start = 30;
  Remote::adsConfig.between_interstitial = 35;
  Remote::adsConfig.after_rewarded = 0;
  StartAds();
  Advance(20.0);
  OrvantaAds::ResetInterstitialTimer();
  EXPECT_LE(SecondsUntilAllowed(), 11);
  OrvantaAds::_skipStartInterstitialAds = true;
  OrvantaAds::ResetInterstitialTimer();
  EXPECT_EQ(SecondsUntilAllowed(), 35);
}

}  // namespace SdkAds

namespace SdkAds {

TEST_F(Interstitials, AnAdvertTheQualitySdkBlocksIsDroppedAndLoadedAgain) {
  Remote::adsConfig.after_start = 0;
  Remote::gameInternalSettings.appharbr_enabled = true;
  Remote::adsInternalSettings.appharbr_interstitial_watch = true;
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
  const size_t loads = Calls("LoadInterstitial");
  Engine::Devices::AdQuality::Block("int_unit", Engine::Devices::AdQuality::AdFormat::Interstitial);
  EXPECT_EQ(Sent("appharbr_int_blocked"), 1u);
  EXPECT_FALSE(OrvantaAds::interstitialFetched);
  EXPECT_FALSE(OrvantaAds::InterstitialReady("int_level_up"));
  Step(2);
  EXPECT_GT(Calls("LoadInterstitial"), loads);
}

}  // namespace SdkAds
