/*
 * These tests drive the static calls of AdsProvider over simulated adverts in stepped game time.
 * The fixture creates the service, starts OrvantaAds and waits until both advert kinds are
 * fetched, then records start and end events in one list so that their order can be compared. The
 * tests change remote data or static flags, request an advert, step past its length with Play and
 * read the list. Flags and event handlers are static, so they outlive a test unless TearDown
 * clears them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/devices/AdMediation.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/CrossPromoHook.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/SimulatedAdverts.h"
#include "test_support/WorldFixture.h"

namespace GameAds {

using Engine::Devices::AdMediation;
using Engine::Devices::PublisherPlugin;
using Infrastructure::Services::AdsProvider;
using OrvantaSpace::OrvantaAds;
using Remote = OrvantaSpace::OrvantaRemoteConfig;

// The advert service over the advert manager on its default simulations, with no start delay.
class AdsProviderTest : public TestSupport::WorldTest {
 protected:
  // The handlers are added last, after both fetches have succeeded, so the list holds only what a
  // test itself causes. A fetch that takes more than 5 s fails the test here.
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::PrepareSimulatedAdverts();
    provider = std::make_shared<AdsProvider>();
    provider->OnServiceCreated();
    OrvantaAds::Init();
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched && OrvantaAds::rewardedFetched; }, 5.0));
    AdsProvider::OnInterstitialStart.Add([this] { events.push_back("int start"); });
    AdsProvider::OnInterstitialEnd.Add([this] { events.push_back("int end"); });
    AdsProvider::OnRewardedStart.Add([this] { events.push_back("rew start"); });
    AdsProvider::OnRewardedEnd.Add([this] { events.push_back("rew end"); });
  }
  // The four events are static while their handlers capture this fixture, so they must be emptied
  // before it goes away.
  void TearDown() override {
    for (auto* e : {&AdsProvider::OnInterstitialStart, &AdsProvider::OnInterstitialEnd, &AdsProvider::OnRewardedStart,
                    &AdsProvider::OnRewardedEnd})
      e->Clear();
    provider.reset();
    AdsProvider::ResetForNewRun();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  // Steps over the whole simulated advert plus a 2 s margin, enough for the end callbacks to
  // arrive.
  void Play() { Advance(AdMediation::settings().showSeconds + 2.0); }

  std::shared_ptr<AdsProvider> provider;
  std::vector<std::string> events;
};

TEST_F(AdsProviderTest, TheRemoteSectionOverwritesTheDefaultsAndBadTextKeepsThem) {
  EXPECT_TRUE(AdsProvider::Remote().isInterstitialTimerEnabled);
  EXPECT_EQ(AdsProvider::Remote().staticInterstitialRewardValue, 100);
  Orvanta::remoteConfig().AdsData = R"({"staticInterstitialRewardValue":250,"isInterstitialTimerEnabled":false})";
  provider->HandleRemoteData(provider->remoteData);
  EXPECT_EQ(AdsProvider::Remote().staticInterstitialRewardValue, 250);
  EXPECT_FALSE(AdsProvider::Remote().isInterstitialTimerEnabled);
  // The JSON above names two fields only; one it leaves out keeps its default.
  EXPECT_FLOAT_EQ(AdsProvider::Remote().interstitialRewardAreaMultiplier, 0.1f);
  Orvanta::remoteConfig().AdsData = "{not json";
  provider->HandleRemoteData(provider->remoteData);
  // Text that cannot be parsed leaves the last good values: 250 from the first payload, not the
  // default 100.
  EXPECT_EQ(AdsProvider::Remote().staticInterstitialRewardValue, 250);
}

TEST_F(AdsProviderTest, ForceDisabledInterstitialsAreNeitherAvailableNorShown) {
  ASSERT_TRUE(AdsProvider::IsInterstitialAvailable("int_level_up", 0));
  AdsProvider::IsInterstitialForceDisabled = true;
  EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_level_up", 0));
  int called = 0;
  AdsProvider::ShowInterstitial("int_level_up", [&] { ++called; });
  Play();
  // With the force flag set, the caller's callback is never run, unlike a remote refusal, which
  // still runs it once.
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(PublisherPlugin::EventsNamed("int_start").empty());
}

TEST_F(AdsProviderTest, ASecondTriggerDuringTheCountdownIsIgnored) {
  std::function<void()> countdownEnds;
  int countdowns = 0;
  // Keeping the continuation instead of running it holds the countdown open for as long as the
  // test needs.
  AdsProvider::ShowInterstitialTimer = [&](std::function<void()> then) {
    ++countdowns;
    countdownEnds = std::move(then);
  };
  AdsProvider::ShowInterstitial("int_action_complete");
  EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_action_complete", 0));
  AdsProvider::ShowInterstitial("int_action_complete");
  EXPECT_EQ(countdowns, 1);
  // Ending the countdown starts the advert within this same call, so no time has to pass before
  // the check.
  countdownEnds();
  EXPECT_EQ(events, std::vector<std::string>{"int start"});
  Play();
  EXPECT_EQ(events, (std::vector<std::string>{"int start", "int end"}));
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);
}

TEST_F(AdsProviderTest, ARemoteRefusalEndsThePendingRequest) {
  // The countdown ends at once, so the refusal comes back inside ShowInterstitial and nothing has
  // to be stepped.
  AdsProvider::ShowInterstitialTimer = [](std::function<void()> then) { then(); };
  Remote::adsConfig.disabel_interstitial = true;
  int called = 0;
  AdsProvider::ShowInterstitial("int_level_up", [&] { ++called; });
  EXPECT_EQ(called, 1);
  // The end event is raised although no advert started, and the caller's callback has run too.
  EXPECT_EQ(events, std::vector<std::string>{"int end"});
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);
}

TEST_F(AdsProviderTest, NoAdsStopsInterstitialsButNotRewardedVideos) {
  OrvantaSpace::OrvantaManager::noAds = true;
  EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_level_up", 0));
  EXPECT_TRUE(AdsProvider::IsRewardedAvailable("rew_idle_income"));
  std::vector<bool> answers;
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_idle_income", [&](bool earned) { answers.push_back(earned); }));
  Play();
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsProviderTest, RewardedRequestsReportEachEndOnceAfterTheCallersHandler) {
  AdsProvider::IsRewardedForceDisabled = true;
  // The rewarded force flag does not change availability; it makes TryShowRewarded return false
  // without calling the handler.
  EXPECT_TRUE(AdsProvider::IsRewardedAvailable("rew_idle_income"));
  EXPECT_FALSE(AdsProvider::TryShowRewarded("rew_idle_income", [](bool) { FAIL(); }));
  AdsProvider::IsRewardedForceDisabled = false;
  // The advert plays to its end but reports no reward, so the handler gets false, and gets it
  // before the end event.
  AdMediation::settings().reward = AdMediation::RewardReport::None;
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_idle_income", [&](bool earned) {
    events.push_back(earned ? "earned" : "not earned");
  }));
  Play();
  EXPECT_EQ(events, (std::vector<std::string>{"rew start", "not earned", "rew end"}));
}

}  // namespace GameAds
