/*
 * Runs the app-open advert module against a simulated mediation SDK and counts the show and load
 * calls it makes. A test starts the module with a config section, waits until the start advert is
 * shown or skipped, then raises the moments that may bring another one: a return from the
 * background or the close of an interstitial. Simulated time drives loading, closing, retries and
 * the delay between returns, so the order of the waits matters. The last test checks the context
 * strings directly, without starting the module.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/Attribution.h"
#include "PromoFixture.h"

namespace Promo {
namespace {

using Engine::Devices::AdMediation;
using Kestrow::OrvantaExternals::AppOpenAds::AppOpenAds;
namespace AdCalls = Engine::Devices::AdCalls;

constexpr const char* kUnit = "appopen_unit";

class AppOpenAdsTest : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    // The simulated viewer closes adverts by itself with no added wait, which UntilReadyAgain
    // relies on.
    AdMediation::settings().viewerClosesAfterSeconds = 0.0;
  }
  // The default section carries the 30 second onPauseDelay around which the waits of the tests are
  // chosen. The config is filled before Initialize, and the mediation SDK starts last.
  void Start(const std::string& section = R"({"enabled":true,"adUnitId":"appopen_unit","onPauseEnabled":true,"onPauseDelay":30,"afterInterstitial":true})") {
    Orvanta::remoteConfig().AppOpenAdsData = section;
    AppOpenAds::Initialize();
    AdMediation::InitializeSdk("key");
  }
  static Engine::Ptr<AppOpenAds> Module() { return Engine::FindObjectOfType<AppOpenAds>(); }
  static size_t Shows() { return AdCalls::Count(AdMediation::kSdk, "ShowAppOpenAd"); }
  // The "?" marks an event whose JSON does not parse or has no placement, so such an event still
  // takes its place in the list and fails the comparison.
  static std::vector<std::string> Placements(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) {
      auto json = Engine::Json::Parse(e.json, "event");
      out.push_back(json && json->contains("placement") ? (*json)["placement"].get<std::string>() : "?");
    }
    return out;
  }
  // Each change is followed by a step, so the module sees a frame in the background and one after
  // the return.
  void ReturnFromBackground() {
    world->SetApplicationPause(true);
    Step();
    world->SetApplicationPause(false);
    Step();
  }
  // Until the advert shown is closed and the next one has loaded.
  void UntilReadyAgain() {
    // A failed ASSERT leaves only this helper, not the test that called it. Both conditions are
    // needed: with the next advert not loaded yet, a later return would show nothing for the wrong
    // reason.
    ASSERT_TRUE(PlayUntil([] { return !AdMediation::FullScreenShowing() && AdMediation::IsAppOpenAdReady(kUnit); }, 20.0));
  }
};

TEST_F(AppOpenAdsTest, AnAdvertShowsAtStartAndAfterAReturnFromTheBackground) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return AppOpenAds::AppOpenAdShownOrSkipped(); }, 20.0));
  EXPECT_EQ(Shows(), 1u);
  EXPECT_EQ(Placements("appopen_start"), std::vector<std::string>{"app_start"});
  UntilReadyAgain();
  EXPECT_EQ(Placements("appopen_shown"), std::vector<std::string>{"app_start"});
  EXPECT_EQ(Placements("appopen_closed"), std::vector<std::string>{""});
  ReturnFromBackground();
  EXPECT_EQ(Shows(), 2u);
  EXPECT_EQ(Module()->appopen_placement, "app_pause");
  EXPECT_FALSE(Engine::Devices::Attribution::adRevenues().empty());
}

TEST_F(AppOpenAdsTest, AfterTheNoAdsPurchaseNothingShowsAtAnyMoment) {
  struct Case {
    const char* name;
    bool boughtBeforeStart;
  };
  // The first case covers a start that must be skipped, the second an advert that is loaded and
  // waiting when the purchase is made.
  for (const Case c : {Case{"bought before the start", true}, Case{"bought with an advert loaded", false}}) {
    SCOPED_TRACE(c.name);
    Relaunch();
    // Set again for the new run that Relaunch begins.
    AdMediation::settings().viewerClosesAfterSeconds = 0.0;
    OrvantaSpace::OrvantaManager::noAds = c.boughtBeforeStart;
    Start();
    ASSERT_TRUE(PlayUntil([] { return AppOpenAds::AppOpenAdShownOrSkipped(); }, 20.0));
    if (!c.boughtBeforeStart) UntilReadyAgain();
    const size_t before = Shows();
    OrvantaSpace::OrvantaManager::noAds = true;
    // Longer than the 30 second onPauseDelay, so the delay cannot be what holds the advert back on
    // the return.
    Play(40.0);
    ReturnFromBackground();
    EXPECT_FALSE(Module()->TryShowAppOpenAd("manual"));
    EXPECT_EQ(Shows(), before);
    if (c.boughtBeforeStart) {
      EXPECT_EQ(before, 0u);
    }
  }
}

// Show 1 is the start advert and show 2 the first return, so the start advert does not begin the
// delay. The second return comes within 30 seconds and leaves the count at 2; after 31 more
// seconds a return makes it 3.
TEST_F(AppOpenAdsTest, TwoReturnsWithinTheDelayTryToShowOnce) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return AppOpenAds::AppOpenAdShownOrSkipped(); }, 20.0));
  UntilReadyAgain();
  ReturnFromBackground();
  UntilReadyAgain();
  ReturnFromBackground();
  EXPECT_EQ(Shows(), 2u);
  Play(31.0);
  ReturnFromBackground();
  EXPECT_EQ(Shows(), 3u);
}

TEST_F(AppOpenAdsTest, AReturnWhileAnInterstitialIsOnScreenShowsNothing) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return AppOpenAds::AppOpenAdShownOrSkipped(); }, 20.0));
  UntilReadyAgain();
  const Engine::Devices::AdInfo info = AdMediation::InfoFor("int_unit", "INTER", "int_level_up");
  // No interstitial is really shown: its revenue event is enough for the module to take one as on
  // screen, until the hidden event says it closed.
  AdMediation::Interstitial().OnAdRevenuePaidEvent.Invoke("int_unit", info);
  ReturnFromBackground();
  EXPECT_EQ(Shows(), 1u);
  // Its close brings the app-open advert right after it.
  AdMediation::Interstitial().OnAdHiddenEvent.Invoke("int_unit", info);
  // No step lies between the event and this check, so the show must happen inside the handler of
  // the close.
  EXPECT_EQ(Shows(), 2u);
  EXPECT_EQ(Module()->appopen_placement, "after_interstitial");
}

TEST_F(AppOpenAdsTest, LoadRetriesWaitTwoToSixtyFourSecondsAndASuccessResetsThem) {
  EXPECT_EQ(AppOpenAds::RetryDelaySeconds(1), 2.0f);
  // Set before Start, so that the very first load fails too.
  AdMediation::SetAnswer("LoadAppOpenAd", Engine::Devices::NativeAnswer::Fail("no fill"));
  Start();
  // Eight loads give seven gaps. Their waits add up to 190 seconds, which with the load times fits
  // in the limit of 400.
  ASSERT_TRUE(PlayUntil([] { return AdCalls::Count(AdMediation::kSdk, "LoadAppOpenAd") >= 8; }, 400.0));
  const auto loads = AdCalls::Named(AdMediation::kSdk, "LoadAppOpenAd");
  const double loadDelay = AdMediation::settings().loadDelaySeconds;
  std::vector<long> gaps;
  // A retry counts its wait from the failure, not from the load call, so the load time is taken
  // off. Rounding absorbs the length of a frame.
  for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(std::lround(loads[i].realtime - loads[i - 1].realtime - loadDelay));
  EXPECT_EQ(gaps, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
  AdMediation::SetAnswer("LoadAppOpenAd", Engine::Devices::NativeAnswer::Succeed());
  // The eighth load still counts as failed, so a wait of 64 seconds comes before the load that
  // succeeds; 70 leaves room for it.
  ASSERT_TRUE(PlayUntil([] { return AdMediation::IsAppOpenAdReady(kUnit); }, 70.0));
  EXPECT_EQ(Module()->appOpenRetryAttempt, 0);
  EXPECT_EQ(PublisherPlugin::EventsNamed("waterfall_info_appopen_not_loaded").size(), 8u);
}

TEST_F(AppOpenAdsTest, TheClosedContextOfAReturnShowingStartsWithItsPlacement) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return AppOpenAds::AppOpenAdShownOrSkipped(); }, 20.0));
  UntilReadyAgain();
  ReturnFromBackground();
  UntilReadyAgain();
  const auto closed = PublisherPlugin::EventsNamed("appopen_closed");
  ASSERT_EQ(closed.size(), 2u);
  // closed[0] belongs to the start advert and closed[1] to the return. Searching backwards from
  // position 0 tests for a prefix. The spaces inside the quotes, as in " app_pause", are part of
  // the expected format.
  EXPECT_EQ(closed[1].context.rfind(R"({"placement": " app_pause", "network": "SimNetwork", "ad_unit_identifier": " appopen_unit" , "network_placement":"sim_network_placement", "creative_identifier":"sim_creative", "placement": "", )", 0), 0u)
      << closed[1].context;
}

TEST_F(AppOpenAdsTest, ValuesFromTheMediationSdkAreEscapedInTheContexts) {
  // Quotes, a backslash and a line break are placed in the fields that the contexts copy; left as
  // they are, they would end a string early or make the JSON invalid.
  Engine::Devices::AdInfo info = AdMediation::InfoFor(kUnit, "APPOPEN", "main\"menu");
  info.networkName = "Sim\"Net\\work";
  info.creativeIdentifier = "c\nreative";
  info.waterfallInfo.name = "Water\"fall";
  Engine::Devices::AdErrorInfo error{"NO_FILL", "said \"no\"", info.waterfallInfo};
  EXPECT_EQ(AppOpenAds::LoadedContext(info),
            "{\"waterfall_info_name\": \" Water\\\"fall\", \"waterfall_info_latency\": \"120\", \"network\": \"Sim\\\"Net\\\\work\", "
            "\"ad_unit_identifier\": \" appopen_unit\" , \"network_placement\":\"sim_network_placement\", "
            "\"creative_identifier\":\"c\\nreative\", \"placement\": \"main\\\"menu\", \"revenue_cpm\": \"120\"}");
  for (const std::string& context :
       {AppOpenAds::LoadedContext(info), AppOpenAds::ClosedContext("app\"pause", info), AppOpenAds::FailureContext(error)}) {
    SCOPED_TRACE(context);
    EXPECT_TRUE(Engine::Json::Parse(context, "context"));
  }
  EXPECT_EQ(AppOpenAds::FailureContext(error).back(), '}');
  EXPECT_NE(AppOpenAds::FailureContext(error).find("\" }"), std::string::npos);
}

}  // namespace
}  // namespace Promo
