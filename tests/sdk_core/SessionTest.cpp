/*
 * Follows a started SDK over time: focus changes, the periodic ping with its frame rates, the load
 * time report and the no-ads switch. Time is simulated, moved either by running frames or by
 * jumping the clock. Counts are taken relative to a value read first where start-up or the store
 * may already have added to them.
 */
#include "SdkFixture.h"

namespace SdkCore {

class Session : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ASSERT_TRUE(Start());
  }
  static std::vector<PublisherPlugin::ReceivedEvent> Pings() { return PublisherPlugin::EventsNamed("ping"); }
  // Counts the commas and adds one, so "[60,60,60]" gives 3. The empty list has no comma either
  // and would count as 1, hence the early return.
  static size_t RateCount(const std::string& fps) {
    if (fps == "[]") return 0;
    return static_cast<size_t>(std::count(fps.begin(), fps.end(), ',')) + 1;
  }
};

TEST_F(Session, FocusAwayForMoreThan119SecondsStartsANewSession) {
  struct Case {
    int away;
    bool newSession;
  };
  for (const Case& c : {Case{119, false}, Case{120, true}}) {
    SCOPED_TRACE(c.away);
    // Start-up has already made one session, so each case compares with the counts from before it.
    const size_t inits = PublisherPlugin::inits().size();
    const size_t starts = Contexts("app_start").size();
    world->SetApplicationFocus(false);
    // The clock moves between losing and regaining the focus, so the jump is the time away: 119 s
    // keeps the session, 120 s starts another.
    world->clock().Jump(c.away);
    world->SetApplicationFocus(true);
    EXPECT_EQ(PublisherPlugin::inits().size(), inits + (c.newSession ? 1 : 0));
    EXPECT_EQ(Contexts("app_start").size(), starts + (c.newSession ? 1 : 0));
    if (c.newSession) {
      // A session begun by returning has an empty context, unlike the app_start of start-up, which
      // carries the load time.
      EXPECT_EQ(Contexts("app_start").back(), "");
      EXPECT_EQ(OrvantaManager::sessionId, PublisherPlugin::sessionId());
      EXPECT_EQ(PublisherPlugin::inits().back().appToken, kToken);
    }
  }
}

TEST_F(Session, TheFirstPingCarries19RatesAndEachLaterOne20) {
  const int before = store->GetInt("orvanta_play_time");
  Advance(19.5);
  EXPECT_TRUE(Pings().empty());
  Advance(1.0);
  ASSERT_EQ(Pings().size(), 1u);
  EXPECT_EQ(RateCount(Pings()[0].fps), 19u);
  EXPECT_NE(Pings()[0].fps.find(",60,"), std::string::npos) << Pings()[0].fps;
  EXPECT_EQ(Pings()[0].context, "");
  Advance(20.0);
  ASSERT_EQ(Pings().size(), 2u);
  EXPECT_EQ(RateCount(Pings()[1].fps), 20u);
  // 40.5 s have passed by now, and the whole 40 are counted.
  EXPECT_EQ(store->GetInt("orvanta_play_time"), before + 40);
}

TEST_F(Session, ALevelStartedMidWindowSendsAPingOnThatTickWithTheRatesOutsideIt) {
  // The level is written to the store and the flag set by hand, so LevelStart does not run and
  // adds no event.
  store->SetInt("orvanta_level", 4);
  store->SetInt("orvanta_stage", 2);
  Advance(5.5);
  OrvantaManager::_level_started = true;
  Advance(1.0);
  auto pings = Pings();
  ASSERT_EQ(pings.size(), 1u);
  // The flag changes after 5.5 s, so the sixth tick sends the ping with the five rates before it.
  // Those belong to the time outside the level, hence level 0 and stage 0 despite the stored 4 and
  // 2.
  EXPECT_EQ(RateCount(pings[0].fps), 5u);
  EXPECT_NE(pings[0].json.find("\"level\":0,\"stage\":0,"), std::string::npos) << pings[0].json;
  // The next window is inside the level; the changing tick gave no rate.
  Advance(20.0);
  pings = Pings();
  ASSERT_EQ(pings.size(), 2u);
  EXPECT_EQ(RateCount(pings[1].fps), 19u);
  EXPECT_NE(pings[1].json.find("\"level\":4,\"stage\":2,"), std::string::npos) << pings[1].json;
}

TEST_F(Session, TheGameLoadTimeIsReportedOnceFromTheNativeStartTime) {
  // A start seven seconds before the present gives the load time "7"; the second call must add
  // nothing.
  PublisherPlugin::settings().applicationStartTimestamp = world->clock().UnixSeconds() - 7;
  Orvanta::LogGameLoadTime();
  Orvanta::LogGameLoadTime();
  EXPECT_EQ(Contexts("game_start"), std::vector<std::string>{R"({"load_time": "7","session_nr": "1"})"});
  EXPECT_EQ(PublisherPlugin::crashKeys().count("game_start"), 1u);
}

TEST_F(Session, NoAdsIsStoredMirroredAndReported) {
  Orvanta::NoAds();
  EXPECT_TRUE(Orvanta::noAds());
  EXPECT_EQ(store->GetInt("orvanta_noads"), 1);
  EXPECT_NE(Engine::Files::ReadAllText(SettingsFile()).value_or("").find("\"noads\":true"), std::string::npos);
  // The event is looked for only after a frame has run.
  Step();
  EXPECT_EQ(Contexts("enable_noads").size(), 1u);
  Orvanta::DisableNoAds();
  Step();
  EXPECT_FALSE(Orvanta::noAds());
  EXPECT_EQ(store->GetInt("orvanta_noads"), 0);
  EXPECT_EQ(Contexts("disable_noads").size(), 1u);
  // It survives a restart through the store.
  Orvanta::NoAds();
  Restart();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Orvanta::noAds());
}

}  // namespace SdkCore
