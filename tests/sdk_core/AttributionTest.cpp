// The attribution wrapper on the simulated attribution SDK: started with the remote app token, it
// reads the install attribution 5 s after start-up, stores it unless its network is the stored
// source, reports "conversion_data" and applies the campaign's advert timings.
#include "SdkFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/devices/Attribution.h"
#include "sdk/OrvantaAdjust.h"
#include "sdk/OrvantaConfig.h"

namespace SdkCore {

using Engine::Devices::Attribution;
using OrvantaSpace::OrvantaAdjust;
using OrvantaSpace::OrvantaRemoteConfig;

class AttributionWrapper : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    Engine::Assets::AssetRegistry::RegisterText(ConfigName(), kConfig);
  }
  void TearDown() override {
    Engine::Assets::AssetRegistry::Unregister(ConfigName());
    SdkTest::TearDown();
  }
  static std::string ConfigName() {
    return OrvantaRemoteConfig::ConfigName(OrvantaConfig::gameId, Engine::Application::version());
  }
  // Starts the SDK and plays past the attribution's answer.
  void StartAndWaitForTheAttribution() {
    ASSERT_TRUE(Start());
    Advance(5.5);
  }
  // Steering of a fresh process's attribution SDK (a restart resets the simulation).
  static void Install(const std::string& network, const std::string& campaign = "", const std::string& referrer = "") {
    auto& a = Attribution::attribution();
    a.network = network;
    a.campaign = campaign;
    a.adgroup = "ad_group_7";
    a.creative = "creative_3";
    a.trackerToken = "trk42";
    a.fbInstallReferrer = referrer;
  }

  static constexpr const char* kConfig = R"({
    "game_settings": {"adjust_id": "adjtoken0001"},
    "ad_config": {"after_start": 30, "between_interstitial": 35,
      "additional_time_settings": {"campaigns": [{"promo": [{"after_start": 5, "between_interstitial": 20}]}]}}
  })";
};

TEST_F(AttributionWrapper, AnOrganicFirstRunIsStoredAndReportedOnceAndTheNextRunSendsNothing) {
  Install("Organic");
  ASSERT_TRUE(Start());
  Step();
  EXPECT_TRUE(OrvantaManager::CheckSource());
  EXPECT_EQ(Contexts("attribution_start"), std::vector<std::string>{"adjtoken0001"});
  ASSERT_TRUE(Attribution::started());
  EXPECT_EQ(Attribution::config()->appToken, "adjtoken0001");
  EXPECT_EQ(Attribution::config()->environment, "production");
  EXPECT_EQ(Attribution::config()->externalDeviceId, OrvantaManager::deviceId);
  EXPECT_TRUE(Attribution::config()->sendInBackground);
  EXPECT_TRUE(Attribution::config()->costDataInAttribution);
  EXPECT_EQ(Attribution::globalCallbackParameters().at("app_version"), OrvantaManager::appVersion);
  Advance(4.5);
  EXPECT_TRUE(Contexts("conversion_data").empty()) << "asked 5 s after start-up";
  Advance(1.0);
  ASSERT_EQ(Contexts("conversion_data").size(), 1u);
  EXPECT_EQ(Contexts("conversion_data")[0],
            R"({"adid":"sim-attribution-device-id","network":"Organic","adgroup":"ad_group_7","campaign":"",)"
            R"("creative":"creative_3","clickLabel":"","trackerName":"Organic","trackerToken":"trk42","costType":"",)"
            R"("costAmount":0.0,"costCurrency":"","fbInstallReferrer":"","tryCount":0})");
  EXPECT_TRUE(log.Contains("Adjust attribution retrieved: Organic"));
  EXPECT_EQ(store->GetString("orvanta_source"), "Organic");
  EXPECT_EQ(store->GetString("orvanta_creative"), "creative_3");
  EXPECT_EQ(store->GetString("orvanta_tracker"), "trk42");
  EXPECT_EQ(store->GetString("orvanta_externalDeviceId"), "sim-attribution-device-id");
  EXPECT_EQ(store->GetString("orvanta_sourceAppId"), "ad_group_7");
  EXPECT_FALSE(OrvantaManager::CheckSource());
  // The settings file mirrors the values; later events carry them.
  EXPECT_NE(Engine::Files::ReadAllText(SettingsFile()).value_or("").find("\"source\":\"Organic\""), std::string::npos);
  Orvanta::SendEvent("after", "");
  EXPECT_NE(PublisherPlugin::EventsNamed("after")[0].json.find("\"source\":\"Organic\""), std::string::npos);

  Restart();
  Install("Organic");
  StartAndWaitForTheAttribution();
  Advance(5.0);
  EXPECT_TRUE(Contexts("conversion_data").empty());
  EXPECT_EQ(OrvantaManager::source, "Organic");
  EXPECT_EQ(OrvantaManager::tracker, "trk42");
}

TEST_F(AttributionWrapper, ASocialReferrerGivesItsPlatformAndIsHandledAgainAtEveryStart) {
  const std::string referrer = R"({"fb_install_referrer_publisher_platform":"unknown",)"
                               R"("fb_install_referrer_campaign_group_name":"spring_group",)"
                               R"("fb_install_referrer_adgroup_name":"ad_set_9"})";
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run) Restart();
    Install("Unattributed", "summer", referrer);
    StartAndWaitForTheAttribution();
    EXPECT_EQ(store->GetString("orvanta_source"), "fb_unknown");
    EXPECT_EQ(store->GetString("orvanta_campaign"), "spring_group");
    EXPECT_EQ(store->GetString("orvanta_creative"), "ad_set_9");
    // The stored source is the referrer's platform, never the network: each start reports again.
    EXPECT_EQ(Contexts("conversion_data").size(), 1u);
  }
}

TEST_F(AttributionWrapper, ACampaignMatchingAnOverrideChangesTheAdvertTimings) {
  Install("Facebook Installs", "summer_promo_DE");
  StartAndWaitForTheAttribution();
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 5);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 20);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "promo");
  Advance(0.1);
  EXPECT_EQ(Contexts("ads_timing_config"), (std::vector<std::string>{"default", "promo"}));
}

TEST_F(AttributionWrapper, AReferrerThatIsNotJsonStoresAndSendsNothing) {
  Install("Unattributed", "summer_promo_DE", "{fb_install_referrer_publisher_platform: facebook");
  StartAndWaitForTheAttribution();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "install referrer"));
  EXPECT_TRUE(OrvantaManager::CheckSource());
  EXPECT_EQ(OrvantaManager::source, "");
  EXPECT_TRUE(Contexts("conversion_data").empty());
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
}

TEST_F(AttributionWrapper, NoAttributionAnswerKeepsThePreviousValues) {
  store->SetString("orvanta_source", "Google Ads");
  Attribution::attributionAvailable() = false;
  StartAndWaitForTheAttribution();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Adjust attribution is null."));
  EXPECT_EQ(store->GetString("orvanta_source"), "Google Ads");
  EXPECT_TRUE(Contexts("conversion_data").empty());
}

TEST_F(AttributionWrapper, AnEmptyDeviceIdIsLoggedAndNotKept) {
  Attribution::adid() = "";
  StartAndWaitForTheAttribution();
  EXPECT_TRUE(log.Contains("[Orvanta Adjust] Failed to retrieve Adjust Adid: Adid is null or empty."));
  EXPECT_EQ(store->GetString("orvanta_externalDeviceId"), "");
}

TEST_F(AttributionWrapper, WithoutAnAppTokenTheWrapperDoesNotStart) {
  Engine::Assets::AssetRegistry::Unregister(ConfigName());
  StartAndWaitForTheAttribution();
  EXPECT_FALSE(Attribution::started());
  EXPECT_FALSE(OrvantaAdjust::adjustInstance);
  EXPECT_TRUE(Contexts("attribution_start").empty());
  EXPECT_EQ(PublisherPlugin::crashKeys().count("adjust_init"), 1u);
}

// A provider that delivers a dictionary: the source is its media source, else its status.
TEST_F(AttributionWrapper, ConversionDataAsADictionaryWaitsForTheStartUp) {
  OrvantaManager::Init();
  OrvantaManager::SendConversionData({{"af_status", "Organic"}, {"campaign", "c1"}}, R"({"af_status":"Organic"})");
  EXPECT_TRUE(Contexts("conversion_data").empty());
  ASSERT_TRUE(RunUntil([] { return Orvanta::initialized(); }, 10.0));
  Step();
  EXPECT_EQ(Contexts("conversion_data"), std::vector<std::string>{R"({"af_status":"Organic"})"});
  EXPECT_EQ(store->GetString("orvanta_source"), "Organic");
  EXPECT_EQ(store->GetString("orvanta_campaign"), "c1");

  OrvantaManager::SendConversionData({{"media_source", "tiktok"}, {"af_status", "Non-organic"}}, "{}");
  EXPECT_EQ(store->GetString("orvanta_source"), "tiktok");
  EXPECT_EQ(store->GetString("orvanta_campaign"), "c1");
  OrvantaManager::SendConversionData({{"campaign", "c2"}}, "{}");
  EXPECT_EQ(Contexts("conversion_data").size(), 3u);
  EXPECT_EQ(store->GetString("orvanta_source"), "tiktok") << "neither member: nothing is stored";
  EXPECT_EQ(store->GetString("orvanta_campaign"), "c1");
}

}  // namespace SdkCore
