#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace {

using namespace OrvantaSpace;

OrvantaRemoteJSONConfig Read(const std::string& text) {
  auto config = Engine::SdkJson::Deserialize<OrvantaRemoteJSONConfig>(text);
  EXPECT_TRUE(config.has_value()) << text;
  return config.value_or(OrvantaRemoteJSONConfig{});
}

class RemoteConfigRecords : public ::testing::Test {
 protected:
  void SetUp() override { OrvantaRemoteConfig::ResetForNewRun(); }
  void TearDown() override { OrvantaRemoteConfig::ResetForNewRun(); }
};

TEST_F(RemoteConfigRecords, AnAdConfigWithOnlyAfterStartKeepsTheOtherDefaults) {
  const OrvantaRemoteJSONConfig config = Read(R"({"ad_config":{"after_start":12}})");
  ASSERT_TRUE(config.ad_config);
  EXPECT_EQ(config.ad_config->after_start, 12);
  EXPECT_EQ(config.ad_config->between_interstitial, 35);
  EXPECT_EQ(config.ad_config->after_rewarded, 45);
  EXPECT_EQ(config.ad_config->after_first_start, 0);
  EXPECT_FALSE(config.ad_config->additional_time_settings);
  // Sections that were not sent stay absent in the record.
  EXPECT_FALSE(config.internals);
  EXPECT_FALSE(config.game_config);
}

TEST_F(RemoteConfigRecords, GameConfigMembersMatchInEitherSpellingAndNullEmptiesAField) {
  for (const char* key : {"SpendAreaOpenCost", "spendAreaOpenCost", "SPENDAREAOPENCOST"}) {
    const OrvantaRemoteJSONConfig config = Read(std::string(R"({"game_config":{")") + key + R"(":"a,b"}})");
    ASSERT_TRUE(config.game_config) << key;
    EXPECT_EQ(config.game_config->SpendAreaOpenCost.value_or(""), "a,b") << key;
  }
  const OrvantaRemoteJSONConfig nulled =
      Read(R"({"game_config":{"AppOpenAdsData":null,"IsNeedShowSpendAreaTutorial":false},"version":null})");
  EXPECT_FALSE(nulled.game_config->AppOpenAdsData);
  EXPECT_FALSE(nulled.game_config->IsNeedShowSpendAreaTutorial);
  EXPECT_FALSE(nulled.version);
}

TEST_F(RemoteConfigRecords, FirstResponseAndNestedAdvertSettingsRead) {
  auto first = Engine::SdkJson::Deserialize<RemoteConfigResponse>(
      R"({"debug":true,"gdpr":true,"country":"Germany","country_code":"DE","url":"http://x/2"})");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->debug);
  EXPECT_FALSE(first->mediation_debugger);
  EXPECT_EQ(first->country.value_or(""), "Germany");
  EXPECT_EQ(first->country_code.value_or(""), "DE");
  EXPECT_EQ(first->url.value_or(""), "http://x/2");

  const OrvantaRemoteJSONConfig config = Read(R"({"ad_config":{"additional_time_settings":{
      "countries":[{"id":"tier1","countries":["germany"],"after_start":60}],
      "campaigns":[{"promo":[{"between_interstitial":50}],"sale":[]}]}},
      "ads_placements":[{"placement":"int_level_up","status":"off","type":"inter"}]})");
  const auto& extra = config.ad_config->additional_time_settings;
  ASSERT_TRUE(extra && extra->countries && extra->campaigns);
  EXPECT_EQ((*extra->countries)[0].AfterStart(), 60);
  EXPECT_FALSE((*extra->countries)[0].AfterRewarded());
  ASSERT_EQ((*extra->campaigns)[0].TimeData.members.size(), 2u);
  EXPECT_EQ((*extra->campaigns)[0].TimeData.members.begin().key(), "promo");
  EXPECT_EQ(config.ads_placements->at(0).status, "off");
}

// Country Germany against a list of tiers: which tier wins and what it changes.
TEST_F(RemoteConfigRecords, CountryTiers) {
  struct Case {
    const char* tiers;
    const char* country;
    int afterStart, betweenInterstitial, afterRewarded;
    const char* status;
  };
  const Case cases[] = {
      {R"([{"id":"tier1","countries":["germany","france"],"after_start":60}])", "Germany", 60, 35, 45, "tier1"},
      {R"([{"id":"bare","countries":["GERMANY"]}])", "germany", 30, 35, 45, "bare"},
      {R"([{"id":"a","countries":["spain"],"after_start":1},{"id":"b","countries":["germany"],"after_rewarded":9},
           {"id":"c","countries":["germany"],"after_start":7}])", "Germany", 30, 35, 9, "b"},
      {R"([{"id":"tier1","countries":["france"],"after_start":60}])", "Germany", 30, 35, 45, "default"},
      {R"([{"id":"at","countries":["Österreich"],"between_interstitial":20}])", "ÖSTERREICH", 30, 20, 45, "at"},
      {R"([{"id":"tier1","countries":["germany"],"after_start":60}])", "", 30, 35, 45, "default"},
      {R"([])", "Germany", 30, 35, 45, "default"},
  };
  for (const Case& c : cases) {
    OrvantaRemoteConfig::ResetForNewRun();
    const OrvantaRemoteJSONConfig config =
        Read(std::string(R"({"ad_config":{"additional_time_settings":{"countries":)") + c.tiers + "}}}");
    OrvantaRemoteConfig::UpdateCountryTimeSettings(config.ad_config->additional_time_settings, c.country);
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, c.afterStart) << c.tiers;
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, c.betweenInterstitial) << c.tiers;
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_rewarded, c.afterRewarded) << c.tiers;
    EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, c.status) << c.tiers;
  }
  OrvantaRemoteConfig::UpdateCountryTimeSettings(std::nullopt, "Germany");
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
}

// A tier's timing that is no length of time is refused with a line; the timing keeps its value.
TEST_F(RemoteConfigRecords, ANegativeOrNonFiniteTierTimingIsRefusedAndTheDefaultKept) {
  struct Case {
    const char* timings;
    int afterFirstStart, afterStart, betweenInterstitial, afterRewarded;
    const char* logged;
  };
  const Case cases[] = {
      {R"("between_interstitial":-35,"after_start":-30)", 0, 30, 35, 45,
       "country tier \"t\": between_interstitial -35 is negative; 35 is kept"},
      {R"("after_first_start":-1,"after_rewarded":9)", 0, 30, 35, 9, "after_first_start -1 is negative; 0 is kept"},
      {R"("after_rewarded":-2147483648)", 0, 30, 35, 45, "after_rewarded -2147483648 is negative"},
      {R"("between_interstitial":1e999,"after_start":5)", 0, 5, 35, 45,
       "the number in /ad_config/additional_time_settings/countries/0/between_interstitial is out of range"},
      {R"("after_start":-1e999)", 0, 30, 35, 45, "/countries/0/after_start is out of range; it is read as null"},
      {R"("after_start":0)", 0, 0, 35, 45, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timings);
    OrvantaRemoteConfig::ResetForNewRun();
    Engine::LogCapture log;
    // As the SDK reads a served configuration.
    const auto config = ReadRemoteConfigText<OrvantaRemoteJSONConfig>(
        std::string(R"({"ad_config":{"additional_time_settings":{"countries":[{"id":"t","countries":["germany"],)") +
        c.timings + "}]}}}");
    ASSERT_TRUE(config);
    OrvantaRemoteConfig::UpdateCountryTimeSettings(config->ad_config->additional_time_settings, "Germany");
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_first_start, c.afterFirstStart);
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, c.afterStart);
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, c.betweenInterstitial);
    EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_rewarded, c.afterRewarded);
    EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "t");
    if (c.logged) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.logged));
    } else {
      EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    }
  }
}

// A campaign's timing that is negative is refused as a tier's is: the timing keeps its value and a
// line names the campaign; its other timings apply.
TEST_F(RemoteConfigRecords, ANegativeCampaignTimingIsRefusedAndTheValueKept) {
  Engine::LogCapture log;
  const OrvantaRemoteJSONConfig config = Read(
      R"({"ad_config":{"additional_time_settings":{"campaigns":[{"promo":[{"between_interstitial":-5,"after_start":7}]}]}}})");
  OrvantaRemoteConfig::UpdateCampaignTimeSettings(config.ad_config->additional_time_settings, "x_promo");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 7);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 35);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "campaign \"promo\": between_interstitial -5 is negative; 35 is kept"));
}

TEST_F(RemoteConfigRecords, CampaignsApplyEveryMatchingMemberInOrder) {
  const OrvantaRemoteJSONConfig config = Read(R"({"ad_config":{"additional_time_settings":{"campaigns":[
      {"promo":[{"between_interstitial":50,"disabel_banner":true}],"winter":[{"after_start":1}]},
      {"SUMMER":[{"between_interstitial":70},{"after_rewarded":5}],"broken":{"after_start":2}}]}}})");
  const auto& settings = config.ad_config->additional_time_settings;

  OrvantaRemoteConfig::UpdateCampaignTimeSettings(settings, "");
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");

  OrvantaRemoteConfig::UpdateCampaignTimeSettings(settings, "x_promo_DE");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 50);
  EXPECT_TRUE(OrvantaRemoteConfig::adsConfig.disabel_banner);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "promo");

  // A later match overrides an earlier one field by field; a member that is no list is passed over.
  OrvantaRemoteConfig::ResetForNewRun();
  OrvantaRemoteConfig::UpdateCampaignTimeSettings(settings, "summer_promo_DE_broken");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 70);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_rewarded, 5);
  EXPECT_TRUE(OrvantaRemoteConfig::adsConfig.disabel_banner);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "SUMMER");
}

TEST_F(RemoteConfigRecords, LevelEndTokensKeepOnlyLevelColonToken) {
  OrvantaRemoteConfig::gameSettings.adjust_level_end_tokens =
      std::vector<std::string>{"5:abc", "x:def", "7:ghi:jkl", "10:mno", ":p", "99999999999:q", "-3:r"};
  OrvantaRemoteConfig::ParseAdjustLevelEndTokens();
  const auto& tokens = OrvantaRemoteConfig::GetParsedTokens();
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].endLevel, 5);
  EXPECT_EQ(tokens[0].endToken, "abc");
  EXPECT_EQ(tokens[1].endLevel, 10);
  EXPECT_EQ(tokens[1].endToken, "mno");
  EXPECT_EQ(tokens[2].endLevel, -3);
  // The list is only appended to.
  OrvantaRemoteConfig::ParseAdjustLevelEndTokens();
  EXPECT_EQ(OrvantaRemoteConfig::GetParsedTokens().size(), 6u);
}

TEST(RemoteConfigQueryValues, LettersDigitsAndHyphensPassOthersArePercentEncoded) {
  EXPECT_EQ(EscapeQueryValue("3f2a-BC19-0000"), "3f2a-BC19-0000");
  EXPECT_EQ(EscapeQueryValue("a&device_id=evil b"), "a%26device_id%3Devil%20b");
  EXPECT_EQ(EscapeQueryValue("com.x/y?#%"), "com.x%2Fy%3F%23%25");
  EXPECT_EQ(EscapeQueryValue("Bücher"), "B%C3%BCcher");
  EXPECT_EQ(EscapeQueryValue(""), "");
}

}  // namespace
