#include "AdsFixture.h"
#include "engine/devices/AdBidding.h"
#include "engine/devices/AdQuality.h"

namespace SdkAds {

using Engine::Devices::AdBidding;
using Engine::Devices::AdQuality;

class AdsStartup : public AdsTest {};

TEST_F(AdsStartup, NoAdsAtStartSetsUpOnlyRewardedVideosAndTheQualitySdkWatchesOnlyThem) {
  OrvantaSpace::OrvantaManager::noAds = true;
  Remote::gameInternalSettings.appharbr_enabled = true;
  auto& ids = Remote::adsInternalSettings;
  ids.appharbr_rewarded_watch = ids.appharbr_interstitial_watch = ids.appharbr_banner_watch = true;
  StartAds();
  Advance(1.0);
  EXPECT_FALSE(OrvantaAds::interstitialInit);
  EXPECT_FALSE(OrvantaAds::bannerInit);
  EXPECT_EQ(Sent("banner_disabled"), 0u);
  EXPECT_TRUE(OrvantaAds::rewardedFetched);
  EXPECT_EQ(AdQuality::watchedUnits(), (std::set<std::string>{"rew_unit"}));
  EXPECT_EQ(Calls("LoadInterstitial"), 0u);
}

TEST_F(AdsStartup, AnEmptyBiddingAppIdSkipsTheBiddingSdk) {
  StartAds();
  Advance(1.0);
  EXPECT_FALSE(AdBidding::IsInitialized());
  EXPECT_EQ(Sent("amazon_init"), 0u);
  EXPECT_EQ(AdCalls::Count(AdBidding::kSdk, "LoadVideoBid"), 0u);
  EXPECT_TRUE(OrvantaAds::interstitialFetched);
}

TEST_F(AdsStartup, ABiddingAppIdInitialisesBiddingAndAttachesTheBidOrItsError) {
  auto& ids = Remote::adsInternalSettings;
  ids.amazon_app_id = "app";
  ids.amazon_interstital_id = "int_slot";
  ids.amazon_rewarded_id = "rew_slot";
  AdBidding::SetAnswer("LoadVideoBid", Engine::Devices::NativeAnswer::Fail());
  StartAds();
  Advance(1.0);
  EXPECT_EQ(AdBidding::appId(), "app");
  EXPECT_EQ(AdCalls::Named(AdBidding::kSdk, "SetSupportedMraidVersions")[0].args,
            (std::vector<std::string>{"1.0", "2.0", "3.0"}));
  EXPECT_EQ(Sent("amazon_init"), 1u);
  const auto bids = AdCalls::Named(AdBidding::kSdk, "LoadVideoBid");
  ASSERT_EQ(bids.size(), 2u);
  EXPECT_EQ(bids[0].args, (std::vector<std::string>{"320", "480", "int_slot"}));
  EXPECT_EQ(Contexts("amazon_int_error"), std::vector<std::string>{"NO_FILL: No bid"});
  EXPECT_EQ(AdMediation::LocalExtraParameters("int_unit").count("amazon_ad_error"), 1u);
  EXPECT_TRUE(OrvantaAds::interstitialFetched);
}

TEST_F(AdsStartup, TheQualitySwitchComesFromOneOfTwoSources) {
  struct Case {
    bool useVersionSettings, internalsOn, adInternalsOn, used;
  };
  for (const Case c : {Case{false, true, false, true}, Case{false, false, true, false}, Case{true, true, false, false},
                       Case{true, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.useVersionSettings << c.internalsOn << c.adInternalsOn);
    TearDown();
    SetUp();
    Remote::gameInternalSettings.use_appharbr_version_settings = c.useVersionSettings;
    Remote::gameInternalSettings.appharbr_enabled = c.internalsOn;
    Remote::adsInternalSettings.appharbr_enabled = c.adInternalsOn;
    Remote::adsInternalSettings.appharbr_inter_ad_time_limit = 12;
    StartAds();
    Step(2);
    EXPECT_EQ(OrvantaAds::appHarbrEnabled, c.used);
    EXPECT_EQ(Sent("appharbr_disabled"), c.used ? 0u : 1u);
    EXPECT_EQ(Sent("appharbr_init"), c.used ? 1u : 0u);
    if (c.used) {
      EXPECT_EQ(AdQuality::configuredTimeLimit(), 12);
    }
  }
}

TEST_F(AdsStartup, TheSdkKeysAreSettingsThatNoLogEventOrCallRecordHolds) {
  const std::string key = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
  const std::string mediationKey = "mediation-key-under-test";
  const std::string defaults[] = {OrvantaAds::qualityApiKey(), OrvantaAds::mediationSdkKey()};
  OrvantaAds::SetQualityApiKey(key);
  OrvantaAds::SetMediationSdkKey(mediationKey);
  Remote::gameInternalSettings.appharbr_enabled = true;
  StartAds();
  Advance(1.0);
  EXPECT_EQ(AdQuality::configuredApiKey(), key);
  EXPECT_EQ(AdMediation::sdkKey(), mediationKey);
  for (const std::string& secret : {key, mediationKey}) {
    for (const auto& e : log.entries()) EXPECT_EQ(e.text.find(secret), std::string::npos);
    for (const auto& e : PublisherPlugin::events()) EXPECT_EQ(e.json.find(secret), std::string::npos);
    for (const auto& c : AdCalls::calls())
      for (const auto& a : c.args) EXPECT_EQ(a.find(secret), std::string::npos);
  }
  OrvantaAds::SetQualityApiKey(defaults[0]);
  OrvantaAds::SetMediationSdkKey(defaults[1]);
}

TEST_F(AdsStartup, AQualityInitialisationErrorIsReportedAndStartUpGoesOn) {
  Remote::gameInternalSettings.appharbr_enabled = true;
  AdQuality::SetAnswer(Engine::Devices::NativeAnswer::Fail());
  StartAds();
  Step(2);
  EXPECT_EQ(Contexts("appharbr_init_error"), std::vector<std::string>{"simulated initialisation error"});
  EXPECT_TRUE(OrvantaAds::interstitialInit);
}

TEST_F(AdsStartup, TheBannerSwitchFollowsTheVersionSettingsFlag) {
  struct Case {
    bool useVersionSettings, internalsOn, adInternalsOn, enabled;
  };
  for (const Case c : {Case{false, true, false, true}, Case{false, false, true, false}, Case{true, false, true, true},
                       Case{true, true, false, false}}) {
    Remote::gameInternalSettings.use_banner_version_settings = c.useVersionSettings;
    Remote::gameInternalSettings.banner_enabled = c.internalsOn;
    Remote::adsInternalSettings.banner_enabled = c.adInternalsOn;
    EXPECT_EQ(OrvantaAds::IsBannerEnabled(), c.enabled) << c.useVersionSettings << c.internalsOn << c.adInternalsOn;
  }
  StartAds();
  EXPECT_EQ(Contexts("banner_disabled"), std::vector<std::string>{"Banner disabled in remote config."});
  EXPECT_FALSE(OrvantaAds::bannerInit);
}

TEST_F(AdsStartup, NetworksInfoListsTheNetworksWithQuotedValuesEscaped) {
  AdMediation::settings().networks.clear();
  StartAds();
  EXPECT_EQ(Contexts("networks_info"), std::vector<std::string>{"[]"});
  AdMediation::settings().networks = {{"A", "1", "2"}, {"Say \"hi\"\\", "3", "4"}};
  OrvantaAds::SendNetworkSdkInfo();
  EXPECT_EQ(Contexts("networks_info")[1],
            "[{\"network\": \"A\", \"AdapterVersion\": \"1\", \"SdkVersion\": \"2\"},"
            "{\"network\": \"Say \\\"hi\\\"\\\\\", \"AdapterVersion\": \"3\", \"SdkVersion\": \"4\"}]");
}

TEST_F(AdsStartup, AMediationSdkThatNeverAnswersLeavesEveryAdvertUnavailable) {
  AdMediation::SetAnswer("InitializeSdk", Engine::Devices::NativeAnswer::Never());
  house->rewardedVideo = true;
  Remote::initialized = true;
  OrvantaSpace::OrvantaManager::initialized = true;
  OrvantaAds::Init();
  Advance(5.0);
  EXPECT_FALSE(OrvantaAds::InterstitialAvailable("int_level_up"));
  bool answer = true;
  OrvantaAds::ShowRewarded("rew_idle_income", [&](bool earned) { answer = earned; });
  EXPECT_FALSE(answer);
  EXPECT_FALSE(OrvantaAds::bannerInit);
}

}  // namespace SdkAds
