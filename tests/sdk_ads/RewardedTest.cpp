#include "AdsFixture.h"

namespace SdkAds {

using Report = AdMediation::RewardReport;

class Rewarded : public AdsTest {
 protected:
  // Shows a rewarded video and returns the answers its callback received.
  std::vector<bool> Watch(const std::string& placement = "rew_idle_income") {
    std::vector<bool> answers;
    OrvantaAds::ShowRewarded(placement, [&answers](bool earned) { answers.push_back(earned); });
    Advance(AdMediation::settings().showSeconds + 3.0);
    return answers;
  }
};

TEST_F(Rewarded, TheCallbackGetsOneAnswerForEachWayAVideoEnds) {
  struct Case {
    const char* name;
    Report report;
    double lateSeconds;
    bool earned;
  };
  for (const Case c : {Case{"earned then closed", Report::BeforeHide, 0, true},
                       Case{"closed without reward", Report::None, 0, false},
                       Case{"reward just after the close", Report::AfterHide, 0.5, true},
                       Case{"reward over a second after the close", Report::AfterHide, 1.5, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AdMediation::settings().reward = c.report;
    AdMediation::settings().lateRewardSeconds = c.lateSeconds;
    StartAds();
    LoadAll();
    EXPECT_EQ(Watch(), std::vector<bool>{c.earned});
    // "rew_closed" goes at once, whatever the answer waits for.
    ASSERT_EQ(Sent("rew_closed"), 1u);
    const auto& events = PublisherPlugin::events();
    auto at = [&](const char* name) {
      for (size_t i = 0; i < events.size(); ++i)
        if (events[i].name == name) return i;
      return events.size();
    };
    if (c.report == Report::BeforeHide) {
      EXPECT_LT(at("rew_shown"), at("rew_closed"));
    }
    EXPECT_FALSE(OrvantaAds::rewardedShowing);
  }
}

TEST_F(Rewarded, BeforeInitialisationTheAnswerIsFalseAtOnceAndNothingIsSent) {
  house->rewardedVideo = true;
  std::vector<bool> answers;
  OrvantaAds::ShowRewarded("rew_idle_income", [&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(PublisherPlugin::events().empty());
  EXPECT_TRUE(OrvantaAds::RewardedAvailable("rew_idle_income"));
}

TEST_F(Rewarded, NoVideoIsAvailableWhileOneShows) {
  StartAds();
  LoadAll();
  house->rewardedVideo = true;
  OrvantaAds::ShowRewarded("rew_idle_income", nullptr);
  for (const char* p : {"rew_idle_income", "rew_vip_client", "rew_off"}) EXPECT_FALSE(OrvantaAds::RewardedAvailable(p));
}

TEST_F(Rewarded, ABlockedPlacementGetsTheHouseVideo) {
  StartAds();
  LoadAll();
  EXPECT_FALSE(OrvantaAds::RewardedReady("rew_off"));
  EXPECT_FALSE(OrvantaAds::RewardedAvailable("rew_off"));
  house->rewardedVideo = true;
  EXPECT_TRUE(OrvantaAds::RewardedAvailable("rew_off"));
  std::vector<bool> answers;
  OrvantaAds::ShowRewarded("rew_off", [&](bool earned) { answers.push_back(earned); });
  ASSERT_TRUE(house->endRewarded);
  EXPECT_EQ(Calls("ShowRewardedAd"), 0u);
  house->endRewarded(true);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Sent("rew_start"), 0u);
  EXPECT_FALSE(OrvantaAds::_skipStartInterstitialAds);
}

TEST_F(Rewarded, TheFirstCloseEndsTheInterstitialStartPhaseWhenItsDelayIsShort) {
  Remote::adsConfig.after_rewarded = 45;
  Remote::adsConfig.after_start = 30;
  StartAds();
  LoadAll();
  EXPECT_FALSE(OrvantaAds::_skipStartInterstitialAds);
  Watch();
  EXPECT_TRUE(OrvantaAds::_skipStartInterstitialAds);
}

TEST_F(Rewarded, ADisplayFailureAnswersFalseAndLoadsAgain) {
  StartAds();
  LoadAll();
  AdMediation::SetAnswer("ShowRewardedAd", Engine::Devices::NativeAnswer::Fail());
  const size_t loads = Calls("LoadRewardedAd");
  EXPECT_EQ(Watch(), std::vector<bool>{false});
  EXPECT_GT(Calls("LoadRewardedAd"), loads);
}

}  // namespace SdkAds
