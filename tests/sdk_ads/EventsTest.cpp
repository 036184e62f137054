#include "AdsFixture.h"
#include "engine/devices/Attribution.h"

namespace SdkAds {

using Engine::Devices::AdErrorInfo;
using Engine::Devices::AdInfo;
using Engine::Devices::AdWaterfallInfo;
using Engine::Devices::Attribution;

class AdEvents : public AdsTest {
 protected:
  static AdInfo Info(std::string placement = "int_level_up") {
    return {"unit", "INTER", "Net", "np", "cr", std::move(placement), 0.0012, {"W", 7, {}}};
  }
};

TEST_F(AdEvents, RevenueCpmIsRevenueTimesOneHundredThousandAsPlainDecimal) {
  struct Case {
    double revenue;
    const char* text;
  };
  for (const Case c : {Case{0.0012, "120"}, Case{0.0, "0"}, Case{0.000015, "1.5"}, Case{0.01234567, "1234.567"}})
    EXPECT_EQ(OrvantaAds::RevenueText(c.revenue), c.text) << c.revenue;
}

TEST_F(AdEvents, ContextsKeepTheirPiecesAndEscapeQuotedValues) {
  AdInfo info = Info();
  EXPECT_EQ(OrvantaAds::LoadContext(info),
            "{\"waterfall_info_name\": \"W\", \"waterfall_info_latency\": \"7\", \"network\": \"Net\", "
            "\"ad_unit_identifier\": \"unit\" , \"network_placement\":\"np\", \"creative_identifier\":\"cr\", "
            "\"ad_info_placement\": \"int_level_up\", \"revenue_cpm\": \"120\"}");
  EXPECT_EQ(OrvantaAds::ShowContext("p", info),
            "{\"placement\": \"p\", \"network\": \"Net\", \"ad_unit_identifier\": \"unit\" , \"network_placement\":\"np\", "
            "\"creative_identifier\":\"cr\", \"ad_info_placement\": \"int_level_up\", \"revenue_cpm\": \"120\"}");
  info.placement = "";
  EXPECT_EQ(OrvantaAds::BannerClickedContext(info),
            "{ \"placement\": \"banner\", \"network\": \"Net\", \"ad_unit_identifier\": \"unit\" , "
            "\"network_placement\":\"np\", \"creative_identifier\":\"cr\", \"placement\": \"\", \"revenue_cpm\": \"120\"}");
  info.networkName = "A\"B\\C\n";
  info.creativeIdentifier = "x\x01";
  const std::string paid = OrvantaAds::BannerPaidContext(info);
  EXPECT_NE(paid.find("\"network\": \"A\\\"B\\\\C\\n\""), std::string::npos) << paid;
  EXPECT_NE(paid.find("\"creative_identifier\":\"x\\u0001\""), std::string::npos) << paid;
}

TEST_F(AdEvents, ErrorContextsAndTheWaterfallList) {
  const AdErrorInfo error{"NO_FILL", "No \"fill\"", {"W", 12, {}}};
  EXPECT_EQ(OrvantaAds::LoadErrorContext(error),
            "{\"error_info\":\"MaxError{code=NO_FILL, message=No \\\"fill\\\"}\",\"waterfall_info_name\":\"W\","
            "\"waterfall_info_latency\":12}");
  EXPECT_EQ(OrvantaAds::RewardedLoadErrorContext(error),
            "{\"error_info\": \"MaxError{code=NO_FILL, message=No \\\"fill\\\"}\", \"waterfall_info_name\": \"W\", "
            "\"waterfall_info_latency\": \"12\" }");
  AdWaterfallInfo waterfall{"W", 1, {{"A", "AD_LOADED", 5, false, "", ""}, {"B", "FAILED_TO_LOAD", 9, true, "NO_FILL", "none"}}};
  EXPECT_EQ(OrvantaAds::WaterfallContext(waterfall),
            "[{\"network_name\":\"A\",\"ad_load_state\":\"AD_LOADED\", \"latency\":\"5\", \"error_code\":\"\", "
            "\"error_message\":\"\"},{\"network_name\":\"B\",\"ad_load_state\":\"FAILED_TO_LOAD\", \"latency\":\"9\", "
            "\"error_code\":\"NO_FILL\", \"error_message\":\"none\"}]");
  EXPECT_EQ(OrvantaAds::WaterfallContext({}), "[]");
}

TEST_F(AdEvents, WatchedCountersFollowTheWordsInThePlacement) {
  struct Case {
    const char* placement;
    bool counted;
    int rewarded, interstitial;
  };
  for (const Case c : {Case{"", false, 0, 0}, Case{"int_level_up", false, 0, 0}, Case{"Shop_REWARDED", true, 1, 0},
                       Case{"my_interstitial", true, 1, 1}, Case{"interstitial_or_rewarded", true, 2, 1}}) {
    EXPECT_EQ(OrvantaAds::CountWatchedAds(c.placement), c.counted) << c.placement;
    EXPECT_EQ(store->GetInt("WATCHED_REWARDED_AD_COUNTER"), c.rewarded) << c.placement;
    EXPECT_EQ(store->GetInt("WATCHED_INTERSTITIAL_AD_COUNTER"), c.interstitial) << c.placement;
  }
  EXPECT_EQ(OrvantaAds::watchedAdsCounter, 2);
}

TEST_F(AdEvents, AShownInterstitialReportsEachStepAndItsRevenue) {
  Remote::adsConfig.after_start = 0;
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
  EXPECT_EQ(Sent("int_fetch"), 1u);
  EXPECT_EQ(Sent("int_loaded"), 1u);
  EXPECT_EQ(Sent("waterfall_info_int_loaded"), 1u);
  ASSERT_TRUE(OrvantaAds::ShowInterstitial("int_level_up", nullptr));
  ASSERT_TRUE(RunUntil([] { return !OrvantaAds::interstitialShowing; }, 10.0));
  EXPECT_EQ(Contexts("int_start"), std::vector<std::string>{"int_level_up"});
  EXPECT_EQ(Contexts("int_shown"), std::vector<std::string>{"int_level_up"});
  ASSERT_EQ(Sent("int_paid"), 1u);
  EXPECT_NE(Contexts("int_paid")[0].find("\"revenue_cpm\": \"120\""), std::string::npos);
  EXPECT_EQ(Sent("int_closed"), 1u);
  ASSERT_EQ(Attribution::adRevenues().size(), 1u);
  const auto& record = Attribution::adRevenues()[0];
  EXPECT_EQ(record.source, "applovin_max_sdk");
  EXPECT_EQ(record.currency, "USD");
  EXPECT_EQ(record.placement, "int_level_up");
  EXPECT_FALSE(record.impressionsCount);
}

TEST_F(AdEvents, RewardedButtonReportsWhetherAVideoIsAvailable) {
  StartAds();
  LoadAll();
  Orvanta::RewardedButtonActive("rew_off");
  Orvanta::RewardedButtonActive("rew_idle_income");
  EXPECT_EQ(Contexts("rew_nofill"), std::vector<std::string>{"rew_off"});
  EXPECT_EQ(Contexts("rew_pre"), std::vector<std::string>{"rew_idle_income"});
}

}  // namespace SdkAds
