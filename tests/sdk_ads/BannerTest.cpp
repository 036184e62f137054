#include "AdsFixture.h"

namespace SdkAds {

class Banner : public AdsTest {};

TEST_F(Banner, AShowBeforeCreationIsHonouredAtCreationAndRepeatedShowsAndHidesSendOnce) {
  OrvantaAds::ShowBanner();
  EXPECT_EQ(Sent("banner_start"), 0u);
  EXPECT_FALSE(AdMediation::BannerCreated());
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  EXPECT_EQ(Sent("banner_start"), 1u);
  EXPECT_TRUE(AdMediation::BannerVisible());
  EXPECT_EQ(AdMediation::BannerBackground(), (Engine::Devices::AdColor{1, 1, 1, 1}));
  OrvantaAds::ShowBanner();
  EXPECT_EQ(Sent("banner_start"), 1u);
  OrvantaAds::HideBanner();
  OrvantaAds::HideBanner();
  EXPECT_EQ(Sent("banner_hide"), 1u);
  EXPECT_FALSE(AdMediation::BannerVisible());
}

TEST_F(Banner, AHideBeforeCreationCancelsARememberedShow) {
  OrvantaAds::ShowBanner();
  EXPECT_TRUE(Orvanta::bannerShown());
  OrvantaAds::HideBanner();
  EXPECT_FALSE(Orvanta::bannerShown());
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  EXPECT_FALSE(AdMediation::BannerVisible());
  EXPECT_EQ(Sent("banner_start"), 0u);
}

TEST_F(Banner, DisabelBannerCreatesButNeverShowsYetARememberedShowMarksItShowing) {
  Remote::adsConfig.disabel_banner = true;
  OrvantaAds::ShowBanner();
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  EXPECT_TRUE(AdMediation::BannerCreated());
  EXPECT_FALSE(AdMediation::BannerVisible());
  EXPECT_EQ(Sent("banner_start"), 0u);
  EXPECT_TRUE(OrvantaAds::bannerShowing);
  OrvantaAds::HideBanner();
  EXPECT_EQ(Sent("banner_hide"), 1u);
}

TEST_F(Banner, AFullScreenHouseAdvertRestoresOnlyAShownBanner) {
  Remote::adsConfig.after_start = 0;
  house->interstitial = true;
  AdMediation::SetAnswer("LoadInterstitial", Engine::Devices::NativeAnswer::Never());
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    if (shown) OrvantaAds::ShowBanner();
    OrvantaAds::_skipStartInterstitialAds = false;
    ASSERT_TRUE(OrvantaAds::ShowInterstitial("int_level_up", nullptr));
    EXPECT_FALSE(OrvantaAds::bannerShowing);
    house->closeInterstitial();
    EXPECT_EQ(OrvantaAds::bannerShowing, shown);
    EXPECT_EQ(AdMediation::BannerVisible(), shown);
    OrvantaAds::HideBanner();
  }
}

TEST_F(Banner, AFailedLoadWhileShownPutsTheHouseBannerInUntilHiddenOrReloaded) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  OrvantaAds::ShowBanner();
  AdMediation::FailBannerLoad();
  EXPECT_TRUE(house->bannerShown);
  EXPECT_TRUE(OrvantaAds::crossPromoBannerShowing);
  EXPECT_FALSE(AdMediation::BannerCreated());
  EXPECT_EQ(Sent("banner_not_loaded"), 1u);
  // The retry re-creates the banner after 30 s; its load removes the house banner.
  Advance(31.0);
  EXPECT_FALSE(house->bannerShown);
  EXPECT_FALSE(OrvantaAds::crossPromoBannerShowing);
  EXPECT_TRUE(AdMediation::BannerVisible());
  // A hide while the house banner stands in hides it too.
  AdMediation::FailBannerLoad();
  ASSERT_TRUE(house->bannerShown);
  OrvantaAds::HideBanner();
  EXPECT_FALSE(house->bannerShown);
  EXPECT_FALSE(OrvantaAds::crossPromoBannerShowing);
}

TEST_F(Banner, ATabletUsesItsOwnBidSlotOnlyWhenOneIsGiven) {
  struct Case {
    bool tablet;
    std::string tabletSlot;
    std::vector<std::string> bid;
  };
  for (const Case& c : {Case{true, "", {"320", "50", "banner_slot"}}, Case{true, "tab_slot", {"728", "90", "tab_slot"}},
                        Case{false, "tab_slot", {"320", "50", "banner_slot"}}}) {
    TearDown();
    SetUp();
    Remote::adsInternalSettings.amazon_app_id = "app";
    Remote::adsInternalSettings.amazon_banner_id = "banner_slot";
    Remote::adsInternalSettings.amazon_banner_tablet_id = c.tabletSlot;
    AdMediation::settings().tablet = c.tablet;
    StartAds();
    Step(3);
    const auto bids = AdCalls::Named("bidding", "LoadBannerBid");
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0].args, c.bid);
    EXPECT_EQ(AdMediation::LocalExtraParameters("banner_unit").count("amazon_ad_response"), 1u);
  }
}

TEST_F(Banner, AutoRefreshIsSteeredOnlyWhileTheBannerShows) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  OrvantaAds::StopBannerAutoRefresh();
  EXPECT_EQ(Calls("StopBannerAutoRefresh"), 0u);
  OrvantaAds::ShowBanner();
  OrvantaAds::StopBannerAutoRefresh();
  EXPECT_FALSE(AdMediation::BannerAutoRefreshing());
  OrvantaAds::StartBannerAutoRefresh();
  EXPECT_TRUE(AdMediation::BannerAutoRefreshing());
}

TEST_F(Banner, NoAdsHidesTheBannerAndSwitchingItOffSetsUpWhatWasSkipped) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return OrvantaAds::bannerInitialized; }, 5.0));
  OrvantaAds::ShowBanner();
  Orvanta::NoAds();
  EXPECT_FALSE(AdMediation::BannerVisible());
  EXPECT_FALSE(Orvanta::InterstitialAvailable("int_level_up"));
  TearDown();
  SetUp();
  OrvantaSpace::OrvantaManager::noAds = true;
  StartAds();
  EXPECT_FALSE(OrvantaAds::interstitialInit);
  Orvanta::DisableNoAds();
  EXPECT_TRUE(OrvantaAds::interstitialInit);
  EXPECT_TRUE(OrvantaAds::bannerInit);
}

}  // namespace SdkAds
