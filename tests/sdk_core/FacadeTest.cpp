/*
 * Calls the static Orvanta entry points on a started SDK and compares what the simulated plugin,
 * the attribution recorder and the preference store hold afterwards. Start-up sends events of its
 * own, so the tests look events up by name: Contexts() gives their context texts and Json() a
 * whole payload. Remote settings are static fields that a test overwrites after start-up and
 * before the call that reads them. Nearly all checks follow the call directly, with no frame in
 * between, because these events go out at once when the SDK is initialized.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/DeviceInfo.h"
#include "sdk/OrvantaConfig.h"

namespace SdkCore {

using Engine::Devices::Attribution;
using Remote = OrvantaSpace::OrvantaRemoteConfig;

class Facade : public SdkTest {
 protected:
  // The base set-up must come first: it makes the world and data folder and sets the app token
  // that Start() needs. If the start fails, the fatal assertion keeps the test body from running.
  void SetUp() override {
    SdkTest::SetUp();
    ASSERT_TRUE(Start());
  }
  // An index past the last event gives an empty text, so a missing event shows up as a failed
  // search and not as an access out of range.
  static std::string Json(const std::string& name, size_t index = 0) {
    const auto events = PublisherPlugin::EventsNamed(name);
    return index < events.size() ? events[index].json : "";
  }
  static bool Has(const std::string& json, const std::string& part) { return json.find(part) != std::string::npos; }
};

TEST_F(Facade, ProgressionAndPromotionContextsKeepTheirFormAndEscapeTheirTexts) {
  Orvanta::ProgressionStart("city", "truck", 3);
  Orvanta::ProgressionCompleted("city", "truck", 3, 125);
  Orvanta::ProgressionFailed("city", "truck", 4);
  Orvanta::SendEventPromoShow("Zoo Tycoon", "house_banner");
  Orvanta::SendEventPromoClick("Zoo Tycoon", "house_banner");
  // Comparing the whole list also proves that exactly one event of that name was sent.
  EXPECT_EQ(Contexts("progression_start"), std::vector<std::string>{R"({"world":"city","stage":"truck","seq":3})"});
  EXPECT_EQ(Contexts("progression_completed"),
            std::vector<std::string>{R"({"world":"city","stage":"truck","seq":3,"duration":125})"});
  EXPECT_EQ(Contexts("progression_failed"), std::vector<std::string>{R"({"world":"city","stage":"truck","seq":4})"});
  EXPECT_EQ(Contexts("promo_show"), std::vector<std::string>{R"({"promo_target_app_name":"Zoo Tycoon"})"});
  EXPECT_EQ(Contexts("promo_click"), std::vector<std::string>{R"({"promo_target_app_name":"Zoo Tycoon"})"});
  EXPECT_TRUE(Has(Json("promo_click"), R"("placement":"house_banner")")) << Json("promo_click");

  // The app name comes from the remote configuration: a quote in it stays inside its string.
  Orvanta::SendEventPromoShow(R"(Zoo "Deluxe"","x":"1)", "house_banner");
  // The C++ text "s\\" is an s and one backslash. JSON doubles the backslash, and the raw string
  // expected below shows both.
  Orvanta::ProgressionStart(R"(a"b)", "s\\", 1);
  // Index 1 is the second promo_show of this test; the plain "Zoo Tycoon" call left index 0.
  EXPECT_EQ(Contexts("promo_show")[1], R"({"promo_target_app_name":"Zoo \"Deluxe\"\",\"x\":\"1"})");
  EXPECT_EQ(Contexts("progression_start")[1], R"({"world":"a\"b","stage":"s\\","seq":1})");
}

TEST_F(Facade, ALevelStartIsRememberedForLaterEventsAndSurvivesInTheSettingsFile) {
  Orvanta::LevelStart(4, "CT_SA_2");
  EXPECT_EQ(PublisherPlugin::crashKeys().at("level_start"), "4");
  EXPECT_EQ(Contexts("level_start"), std::vector<std::string>{"CT_SA_2"});
  // The searched text stops after the stage's comma, so the fields behind it may change without
  // failing this check.
  EXPECT_TRUE(Has(Json("level_start"), R"({"level":4,"stage":0,)"));
  EXPECT_EQ(store->GetInt("orvanta_level"), 4);
  EXPECT_TRUE(OrvantaManager::_level_started);
  EXPECT_NE(Engine::Files::ReadAllText(SettingsFile()).value_or("").find("\"level\":4"), std::string::npos);

  Orvanta::StageStart(4, 2, "boss");
  EXPECT_EQ(store->GetInt("orvanta_stage"), 2);
  // SendEvent is given no level, so the 4 and 2 found in its payload come from what LevelStart and
  // StageStart remembered.
  Orvanta::SendEvent("custom", "{}");
  EXPECT_TRUE(Has(Json("custom"), R"({"level":4,"stage":2,)")) << "later events carry the level and stage";
  Orvanta::StageComplete(4, 2, "won");
  Orvanta::StageFail(4, 3, "lost");
  EXPECT_TRUE(Has(Json("stage_complete"), R"({"level":4,"stage":2,"context":"won")"));
  EXPECT_TRUE(Has(Json("stage_fail"), R"({"level":4,"stage":3,"context":"lost")"));

  Orvanta::LevelFail(4, "CT_SA_2");
  EXPECT_FALSE(OrvantaManager::_level_started);
  Orvanta::LevelStart(5, "CT_SA_3");
  Orvanta::LevelComplete(5, "CT_SA_3");
  EXPECT_FALSE(OrvantaManager::_level_started);
  EXPECT_TRUE(Has(Json("level_complete"), R"({"level":5,"stage":0,"context":"CT_SA_3")"));
  // Level events say stage 0, even though StageStart had stored stage 2 before LevelFail ran.
  EXPECT_TRUE(Has(Json("level_fail"), R"({"level":4,"stage":0,"context":"CT_SA_2")"));
}

TEST_F(Facade, CustomEventsSwitchedOffLeaveLevelsAndIncomeEventsGoing) {
  Remote::gameInternalSettings.events_disable_custom = true;
  Orvanta::SendEvent("custom", "{}");
  Orvanta::LevelStart(1, "a");
  Orvanta::SoftIncome(25, 1025, "shop");
  EXPECT_TRUE(Contexts("custom").empty());
  EXPECT_EQ(Contexts("level_start"), std::vector<std::string>{"a"});
  ASSERT_EQ(Contexts("soft_income").size(), 1u);
  // Only the length of the context is checked here, not its text.
  EXPECT_EQ(Contexts("soft_income")[0].size(), 41u);
}

TEST_F(Facade, TheFirstLevelEndEntryForTheLevelDecidesAndTheNativeLevelEndWaitsForItsLevel) {
  struct Case {
    const char* name;
    std::vector<std::string> tokens;
    int level;
    std::vector<std::string> expected;
  };
  // In the first case "5:" matches level 5 with an empty token and ends the search, so "5:abc" is
  // not tried and nothing is tracked. In the second, "4:four" is passed over, "5:abc" decides and
  // "5:later" is ignored.
  const Case cases[] = {
      {"the first entry for 5 has no token", {"5:", "5:abc"}, 5, {}},
      {"the first entry for 5 has one", {"4:four", "5:abc", "5:later"}, 5, {"abc"}},
      {"no entry for the level", {"4:four"}, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded events and parsed tokens are both emptied, so each case sees just its own. The
    // tokens must then be parsed again, since LevelComplete works from the parsed form.
    Attribution::Reset();
    Remote::parsedEndTokens.clear();
    Remote::gameSettings.adjust_level_end_tokens = c.tokens;
    Remote::ParseAdjustLevelEndTokens();
    Orvanta::LevelComplete(c.level, "x");
    std::vector<std::string> tracked;
    for (const auto& e : Attribution::events()) {
      tracked.push_back(e.token);
      EXPECT_EQ(e.partnerParameters.at("level"), std::to_string(c.level));
    }
    EXPECT_EQ(tracked, c.expected);
  }

  ASSERT_EQ(Remote::gameSettings.firebase_level_end, -1);
  // Level -1 is in the list on purpose: it equals the setting, and still no native call may
  // follow.
  for (int level : {-1, 0, 1, 5}) Orvanta::LevelComplete(level, "x");
  EXPECT_EQ(PublisherPlugin::CallCount("firebaseLevelEnd"), 0u) << "the default -1 asks for none";
  Remote::gameSettings.firebase_level_end = 3;
  // Levels on both sides of 3 show that the match is exact. A rule of "3 or more" or "up to 3"
  // would give two calls instead of one.
  for (int level : {2, 3, 4}) Orvanta::LevelComplete(level, "x");
  EXPECT_EQ(PublisherPlugin::CallCount("firebaseLevelEnd"), 1u);
}

TEST_F(Facade, InterstitialsUnderNoAdsAnswerFalseAndRunTheCallbackAtOnce) {
  Orvanta::NoAds();
  int called = 0;
  // No frame runs between this call and the check of the counter, so the callback must have run
  // inside ShowInterstitial.
  EXPECT_FALSE(Orvanta::ShowInterstitial("int_level_up", [&called] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Orvanta::ShowInterstitial("int_level_up"));
  // An absent callback and a null one are both accepted, and the counter stays at 1.
  EXPECT_FALSE(Orvanta::ShowInterstitial("int_level_up", nullptr));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Orvanta::InterstitialAvailable("int_level_up"));
}

TEST_F(Facade, TheInfoGivesTheIdentityTheStartUpSet) {
  const OrvantaInfo& info = Orvanta::info;
  EXPECT_EQ(info.gameId(), OrvantaConfig::gameId);
  EXPECT_EQ(info.deviceId(), store->GetString("orvanta_deviceId"));
  // The comparison above would also hold for two empty texts, so the id is checked for content as
  // well.
  EXPECT_FALSE(info.deviceId().empty());
  EXPECT_EQ(info.deviceIDFA(), PublisherPlugin::settings().advertisingId);
  EXPECT_EQ(info.sessionId(), PublisherPlugin::sessionId());
  EXPECT_EQ(info.deviceOS(), Engine::Devices::DeviceInfo::operatingSystem());
  EXPECT_EQ(info.deviceModel(), "Simulated Phone");
  EXPECT_EQ(info.gameVersion(), Orvanta::appVersion());
  EXPECT_FALSE(info.gameVersion().empty());
  EXPECT_EQ(info.country(), OrvantaManager::country);
  EXPECT_EQ(info.countryCode(), OrvantaManager::countryCode);
  EXPECT_EQ(info.liveVersion(), Remote::gameSettings.live_version);
}

TEST_F(Facade, TheRatePopupIsTheNativeOne) {
  Orvanta::ShowRatePopup();
  EXPECT_EQ(PublisherPlugin::CallCount("showRatePopup"), 1u);
}

}  // namespace SdkCore
