#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Scene.h"
#include "sdk/OrvantaDebug.h"
#include "sdk/OrvantaPlatformManager.h"
#include "sdk/OrvantaText.h"

namespace SdkCore {

using OrvantaSpace::OrvantaDebug;
using OrvantaSpace::OrvantaPlatformManager;

class Dispatch : public SdkTest {};

TEST_F(Dispatch, EventsSentBeforeTheStartupEndsGoOutInTheirOrderOnceWhenItEnds) {
  Orvanta::Init();
  Orvanta::SendEvent("custom_early", "{}");  // before the remote switches are known
  ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaRemoteConfig::initialized; }, 5.0));
  OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.events_disable_custom = true;
  // Start-up ends on its next check, up to 0.1 s later: the last event goes one frame before.
  std::vector<std::string> early;
  while (!Orvanta::initialized()) {
    early.push_back(std::to_string(early.size()));
    OrvantaManager::SendEvent("early", early.back());
    OrvantaManager::SendEventAfterInit("queued", "{}");
    Step();
  }
  Step();
  ASSERT_FALSE(early.empty());
  EXPECT_EQ(Contexts("early"), early);
  EXPECT_TRUE(Contexts("custom_early").empty()) << "checked against the switches the start-up loaded";
  EXPECT_GE(Contexts("queued").size(), 1u);
  OrvantaManager::SendEvent("", "nameless");
  EXPECT_TRUE(PublisherPlugin::EventsNamed("").empty());
}

TEST_F(Dispatch, TheRecordCarriesTheIdentityInItsOrder) {
  ASSERT_TRUE(Start());
  store->SetInt("orvanta_play_time", 33);
  OrvantaManager::SendAdEvent("int_show", "int_level_up", "net", "unit-1", 0.0042, "{}", false);
  const auto events = PublisherPlugin::EventsNamed("int_show");
  ASSERT_EQ(events.size(), 1u);
  const std::string prefix = R"({"level":0,"stage":0,"context":"{}","app_ver":")" + OrvantaManager::appVersion +
                             R"(","device":"Simulated Phone","device_id":")" + OrvantaManager::deviceId + "\",";
  EXPECT_EQ(events[0].json.substr(0, prefix.size()), prefix);
  for (const char* part : {R"("placement":"int_level_up","ad_network":"net","network_placement_id":"unit-1",)",
                           R"("bundle_id":"com.orvanta.businesstycoon","play_time":33,"revenue":0.0042,)",
                           R"("batch_mode":false})"})
    EXPECT_NE(events[0].json.find(part), std::string::npos) << part << " in " << events[0].json;
  OrvantaManager::SendAdEvent("int_show", "p", "net", "unit-1", -1.0, "{}", true);
  EXPECT_NE(PublisherPlugin::EventsNamed("int_show")[1].json.find("\"revenue\":0"), std::string::npos);
}

TEST_F(Dispatch, ContextsAreCappedAt10000CharactersWithoutSplittingALetter) {
  const std::string cap = " [Max context length 10000 chars reached]";
  std::string accented;
  for (int i = 0; i < 10001; ++i) accented += "\xC3\xA9";  // é, two bytes
  struct Case {
    const char* name;
    std::string context;
    std::string expected;
  };
  const Case cases[] = {
      {"exactly 10000", std::string(10000, 'a'), std::string(10000, 'a')},
      {"10001", std::string(10001, 'a'), std::string(10000, 'a') + cap},
      {"10001 two-byte letters", accented, accented.substr(0, 20000) + cap},
      {"5000 two-byte letters, 10000 bytes", accented.substr(0, 10000), accented.substr(0, 10000)},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OrvantaPlatformManager::TruncateContextIfNeeded(c.context, 10000), c.expected);
  }
  ASSERT_TRUE(Start());
  OrvantaManager::SendEvent("long", std::string(10001, 'a'));
  EXPECT_EQ(Contexts("long"), std::vector<std::string>{std::string(10000, 'a') + cap});
}

TEST_F(Dispatch, RemoteSwitchesTurnEventsOffButNotCrashKeys) {
  ASSERT_TRUE(Start());
  auto& internals = OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings;
  internals.events_disable_custom = true;
  Orvanta::SendEvent("custom", "{}");
  Orvanta::SoftIncome(25, 1025, "shop");
  EXPECT_TRUE(Contexts("custom").empty());
  EXPECT_EQ(Contexts("soft_income"), std::vector<std::string>{R"({"amount":25,"total":1025,"place":"shop"})"});
  EXPECT_EQ(Contexts("soft_income")[0].size(), 41u);
  // A place text cannot break out of its string.
  Orvanta::HardIncome(1, 2, "shop\",\"amount\":9");
  EXPECT_EQ(Contexts("hard_income"), std::vector<std::string>{R"({"amount":1,"total":2,"place":"shop\",\"amount\":9"})"});

  internals.events_disable_all = true;
  const size_t sent = PublisherPlugin::events().size();
  Orvanta::HardOutcome(1, 2, "shop");
  OrvantaManager::SendEvent("level_start", 1, 0, "{}");
  Orvanta::CrashlyticsCustomKey("level_start", "1");
  EXPECT_EQ(PublisherPlugin::events().size(), sent);
  EXPECT_EQ(PublisherPlugin::crashKeys().at("level_start"), "1");
}

class ExceptionReporter : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ASSERT_TRUE(Start());
  }
  static std::vector<std::string> Reports() { return Contexts(OrvantaDebug::kExceptionEvent); }
  void At(double seconds) { Advance(seconds - world->time().unscaledTime); }
};

TEST_F(ExceptionReporter, RepeatsWithinFiveSecondsWaitAsOneReportForTheNextException) {
  At(10.0);
  Engine::Log::Exception("boom", "at A");
  EXPECT_EQ(Reports().size(), 1u);
  At(11.0);
  Engine::Log::Exception("boom", "at A");
  At(12.0);
  Engine::Log::Exception("boom", "at A");
  Engine::Log::Error("not an exception");
  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_EQ(OrvantaDebug::pending().size(), 1u);
  At(15.5);
  Orvanta::LogException("bang", "at B");
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 3u);
  const std::string scene = world->activeScene().name();
  EXPECT_EQ(reports[1], R"({"scene":")" + scene + R"(","exception":"boom","stackTrace":"at A"})");
  EXPECT_EQ(reports[2], R"({"scene":")" + scene + R"(","exception":"bang","stackTrace":"at B"})");
  EXPECT_TRUE(OrvantaDebug::pending().empty());
}

TEST_F(ExceptionReporter, ReportsAreCutToTheirBudgetInCharacters) {
  struct Case {
    const char* name;
    std::string scene, message, trace;
    size_t messageChars, traceChars;
  };
  std::string letters;
  for (int i = 0; i < 9500; ++i) letters += "\xD0\x96";  // Ж, two bytes
  const Case cases[] = {
      {"trace cut", std::string(10, 's'), std::string(100, 'm'), std::string(9500, 't'), 100, 8890},
      {"trace of two-byte letters", std::string(10, 's'), std::string(100, 'm'), letters, 100, 8890},
      {"message fills the budget", std::string(10, 's'), std::string(8990, 'm'), "trace", 8990, 0},
      {"message over it", std::string(10, 's'), std::string(9500, 'm'), "trace", 8990, 0},
      {"scene over it", std::string(9100, 's'), "msg", "trace", 0, 0},
      {"within budget", "s", "msg", "trace", 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = OrvantaDebug::Cut(c.scene, c.message, c.trace);
    EXPECT_EQ(OrvantaSpace::Text::CharCount(r.exception), c.messageChars);
    EXPECT_EQ(OrvantaSpace::Text::CharCount(r.stackTrace), c.traceChars);
    EXPECT_EQ(r.stackTrace, OrvantaSpace::Text::FirstChars(c.trace, c.traceChars));
    EXPECT_EQ(r.scene, c.scene);
  }
}

}  // namespace SdkCore
