#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/devices/DeviceInfo.h"
#include "PromoFixture.h"
#include "sdk/CrossPromoHook.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAds.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"

namespace Promo {
namespace {

namespace Ads = Kestrow::OrvantaExternals::CrossPromoAds;
using Ads::CrossPromoAds;
using Ads::CrossPromoAdsBanner;
using Ads::CrossPromoAdsFullscreen;
using Ads::CrossPromoAdsManager;

constexpr const char* kEmptyArray = "[CrossPromoAds] Array is null or empty.";

class HouseAdverts : public PromoTest {
 protected:
  // The sample section with `extra` members added (later members win).
  std::string Section(const std::string& extra = "") const {
    std::string section = Samples::AdsSection(Endpoint());
    if (!extra.empty()) section.insert(section.size() - 1, "," + extra);
    return section;
  }
  void Start(std::optional<std::string> section, std::optional<std::string> items = Samples::AdsItemsSection()) {
    Orvanta::remoteConfig().CrossPromoAdsData = std::move(section);
    Orvanta::remoteConfig().CrossPromoAdsItemsData = std::move(items);
    CrossPromoAds::Initialize();
  }
  void StartOn(const std::string& extra = "", std::optional<std::string> items = Samples::AdsItemsSection()) {
    Start(Section(extra), std::move(items));
    ASSERT_TRUE(PlayUntil(
        [] { return CrossPromoAdsManager::_bannerAdInitialized && CrossPromoAdsManager::_fullscreenAdInitialized; }, 20.0));
  }
  bool FetchFullscreen() {
    CrossPromoAds::IsInterstitialAdAvailable("int_test");
    return PlayUntil([] { return CrossPromoAdsFullscreen::_isFetched; }, 20.0);
  }
  static Engine::Ptr<CrossPromoAdsFullscreen> Fullscreen() { return CrossPromoAdsManager::_instance->_crossPromoAdsFullscreen; }
  static Engine::Ptr<CrossPromoAdsBanner> Banner() { return CrossPromoAdsManager::_instance->_crossPromoAdsBanner; }
  static Engine::Ptr<WebViewObject> FullscreenView() { return Fullscreen()->_webViewPlayer->webViewObject; }
  static Engine::Ptr<WebViewObject> BannerView() { return Banner()->_webViewPlayer->webViewObject; }
  // Shows a house interstitial and returns the address of its page once the page has started.
  std::string ShowInterstitialPage() {
    EXPECT_TRUE(CrossPromoAds::ShowInterstitialAd("int_test", [] {}));
    Step(4);
    auto view = FullscreenView();
    return view && !view->loadedUrls().empty() ? view->loadedUrls().back() : std::string();
  }
  size_t Errors(const std::string& text) const {
    size_t n = 0;
    for (const auto& e : log.entries())
      if (e.level == Engine::LogLevel::Error && e.text.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(HouseAdverts, WithTheSectionMissingNothingIsOfferedForTheWholeRun) {
  Start(std::nullopt);
  Play(8.0);
  EXPECT_FALSE(CrossPromoAds::IsRewardedAdAvailable("rv"));
  EXPECT_FALSE(CrossPromoAds::IsInterstitialAdAvailable("int"));
  CrossPromoAds::ShowBanner();
  Play(2.0);
  EXPECT_TRUE(WebViewObject::Live().empty());
  EXPECT_FALSE(CrossPromoAds::remoteData().enabled);
  EXPECT_EQ(CrossPromoAds::remoteData().bannerRefreshRate, 30);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HouseAdverts, TheModuleWaitsFiveSecondsForTheSdkThenGoesOn) {
  OrvantaSpace::OrvantaManager::initialized = false;
  Start(Section());
  Play(4.5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(PlayUntil([] { return CrossPromoAdsManager::_fullscreenAdInitialized; }, 5.0));
}

TEST_F(HouseAdverts, AnEndpointThatIsNotHttpsKeepsTheModuleOff) {
  Start(Samples::AdsSection("http://promo.example.invalid"));
  Play(8.0);
  EXPECT_FALSE(CrossPromoAdsManager::_bannerAdInitialized);
  EXPECT_FALSE(CrossPromoAdsManager::_fullscreenAdInitialized);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "house adverts stay off"));
}

TEST_F(HouseAdverts, TheHookAnswersFromTheModule) {
  StartOn();
  ASSERT_TRUE(FetchFullscreen());
  auto* hook = OrvantaSpace::CrossPromoHook::Get();
  ASSERT_TRUE(hook);
  EXPECT_TRUE(hook->IsInterstitialAvailable("int"));
  EXPECT_TRUE(hook->IsRewardedAvailable("rv"));
  EXPECT_FALSE(hook->TestMode());
}

TEST_F(HouseAdverts, AQueryBeforeTheFirstFetchEndsAnswersFalseAndStartsOneFetch) {
  StartOn();
  EXPECT_FALSE(CrossPromoAds::IsInterstitialAdAvailable("int"));
  EXPECT_FALSE(CrossPromoAds::IsRewardedAdAvailable("rv"));
  EXPECT_FALSE(CrossPromoAds::IsInterstitialAdAvailable("int"));
  ASSERT_TRUE(PlayUntil([] { return CrossPromoAdsFullscreen::_isFetched; }, 20.0));
  EXPECT_EQ(RequestsOf(Samples::kVideoCity).size() + RequestsOf(Samples::kVideoFarm).size(), 1u);
  EXPECT_TRUE(CrossPromoAds::IsInterstitialAdAvailable("int"));
}

TEST_F(HouseAdverts, OfflineTheRewardedAdvertIsOffButTheInterstitialIsNot) {
  StartOn();
  ASSERT_TRUE(FetchFullscreen());
  Reachable(false);
  EXPECT_FALSE(CrossPromoAds::IsRewardedAdAvailable("rv"));
  EXPECT_TRUE(CrossPromoAds::IsInterstitialAdAvailable("int"));
}

TEST_F(HouseAdverts, ARewardedPageClosedAtOncePaysAndTheGameComesBack) {
  StartOn();
  ASSERT_TRUE(FetchFullscreen());
  Engine::Time::SetTimeScale(0.5f);
  Engine::AudioListener::SetVolume(0.7f);
  std::vector<bool> paid;
  CrossPromoAds::ShowRewardedAd("rv", [&](bool earned) { paid.push_back(earned); });
  Step(4);
  auto view = FullscreenView();
  ASSERT_TRUE(view);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(Contexts("crosspromo_ad_rew_start"), std::vector<std::string>{Fullscreen()->_currentVideo});
  EXPECT_FALSE(CrossPromoAds::IsRewardedAdAvailable("rv"));
  view->PostMessageFromPage("form?msg=exit");
  EXPECT_EQ(paid, std::vector<bool>{true});
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.7f);
  EXPECT_EQ(Contexts("crosspromo_ad_rew_shown").size(), 1u);
  EXPECT_FALSE(CrossPromoAdsFullscreen::_isShowing);
}

TEST_F(HouseAdverts, PlayablesComeAtTheirInterval) {
  struct Case {
    int interval;
    std::vector<bool> withPlayable;
  };
  const Case cases[] = {
      {0, {true, true, true, true, true}},
      {3, {false, false, false, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Relaunch();
    StartOn("\"playableInterval\":" + std::to_string(c.interval));
    std::vector<bool> seen;
    for (size_t i = 0; i < c.withPlayable.size(); ++i) {
      ASSERT_TRUE(FetchFullscreen());
      Play(0.5);  // the playable loads after the video
      const std::string page = ShowInterstitialPage();
      ASSERT_FALSE(page.empty());
      seen.push_back(page.find("&playable=playables%2Ftycoon_demo.html") != std::string::npos);
      FullscreenView()->PostMessageFromPage("form?msg=exit");
    }
    EXPECT_EQ(seen, c.withPlayable);
  }
}

TEST_F(HouseAdverts, PathsReachThePageWithSlashesEncoded) {
  StartOn();
  ASSERT_TRUE(FetchFullscreen());
  const std::string page = ShowInterstitialPage();
  const std::string video = Fullscreen()->_currentVideo;
  const std::string encoded = video == Samples::kVideoCity ? "videos%2Ftycoon_city.mp4" : "videos%2Ftycoon_farm.mp4";
  EXPECT_EQ(page, "file://" + cache.string() + "/crosspromo_ads/pages/fullscreen.html?video=" + encoded + "&adType=int");
}

TEST_F(HouseAdverts, QueryValuesAreEncodedSoNamesCannotAddParameters) {
  struct Case {
    const char* value;
    const char* encoded;
  };
  const Case cases[] = {
      {"videos/tycoon_city.mp4", "videos%2Ftycoon_city.mp4"},
      {"videos/a&adType=rew.mp4", "videos%2Fa%26adType%3Drew.mp4"},
      {"videos/x #1?.mp4", "videos%2Fx%20%231%3F.mp4"},
  };
  for (const Case& c : cases) EXPECT_EQ(Kestrow::OrvantaExternals::PromotionLinks::QueryValue(c.value), c.encoded);

  Engine::Devices::DeviceInfo::facts().productName = "Business Tycoon";
  EXPECT_EQ(Kestrow::OrvantaExternals::PromotionLinks::ClickLink("https://a.invalid/c?x=1", "CrossPromoAds_",
                                                                 "videos/tycoon_city.mp4", "fullscreen"),
            "https://a.invalid/c?x=1&adj_campaign=CrossPromoAds_Business_Tycoon&adj_creative=tycoon_city_fullscreen");
  Engine::Devices::DeviceInfo::facts().productName = "Tycoon & Co: #1";
  EXPECT_EQ(Kestrow::OrvantaExternals::PromotionLinks::ClickLink("https://a.invalid/c?x=1", "CrossPromoAds_",
                                                                 "videos/a b&c.mp4", "banner"),
            "https://a.invalid/c?x=1&adj_campaign=CrossPromoAds_Tycoon_%26_Co&adj_creative=a%20b%26c_banner");
}

TEST_F(HouseAdverts, TheStoreMessageOpensTheClickLinkAndOtherMessagesAreIgnored) {
  StartOn();
  ASSERT_TRUE(FetchFullscreen());
  ShowInterstitialPage();
  auto view = FullscreenView();
  ASSERT_TRUE(view);
  view->PostMessageFromPage("form?msg=something_else");
  EXPECT_TRUE(SystemBrowser::requests().empty());
  view->PostMessageFromPage("form?msg=open_store_fullscreen");
  view->PostMessageFromPage("form?msg=privacy_policy");
  const std::string creative = Engine::Files::GetFileName(Fullscreen()->_currentVideo, true);
  EXPECT_EQ(SystemBrowser::openedUrls(),
            (std::vector<std::string>{std::string(Samples::kClickUrl) + "&adj_campaign=CrossPromoAds_Business_Tycoon" +
                                          "&adj_creative=" + creative + "_fullscreen",
                                      Samples::kPrivacyPolicyUrl}));
  EXPECT_EQ(Contexts("crosspromo_ad_int_click"), std::vector<std::string>{Fullscreen()->_currentVideo});
}

TEST_F(HouseAdverts, LinksThatAreNotWebAddressesAreNotOpened) {
  const std::string items = R"({"items":[{"name":"x","androidClickUrl":"intent://open#Intent;end","videos":[")" +
                            std::string(Samples::kVideoCity) + R"("],"banners":[],"playables":[]}]})";
  StartOn(R"("privacyPolicyUrl":"file:///data/secret")", items);
  ASSERT_TRUE(FetchFullscreen());
  ShowInterstitialPage();
  FullscreenView()->PostMessageFromPage("form?msg=open_store_fullscreen");
  FullscreenView()->PostMessageFromPage("form?msg=privacy_policy");
  EXPECT_TRUE(SystemBrowser::requests().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not an http or https address"));
}

TEST_F(HouseAdverts, AnEmptyListFailsTheFetchAndRetriesAfterTheInterval) {
  const std::string items = R"({"items":[{"name":"x","androidClickUrl":"https://a.invalid/?a=1","videos":[],"banners":[],"playables":[]}]})";
  StartOn("\"fullcreenFetchInterval\":5", items);
  EXPECT_FALSE(CrossPromoAds::IsInterstitialAdAvailable("int"));
  EXPECT_FALSE(CrossPromoAdsFullscreen::_isFetching);
  const size_t first = Errors(kEmptyArray);
  EXPECT_GE(first, 1u);
  Play(6.0);
  EXPECT_GT(Errors(kEmptyArray), first);
}

TEST_F(HouseAdverts, OfflineWithNothingCachedTheFetchFailsAndOnlineAgainItDownloads) {
  StartOn("\"fullcreenFetchInterval\":5");
  Reachable(false);
  EXPECT_FALSE(CrossPromoAds::IsInterstitialAdAvailable("int"));
  EXPECT_FALSE(CrossPromoAdsFullscreen::_isFetching);
  EXPECT_FALSE(CrossPromoAdsFullscreen::_isFetched);
  Reachable(true);
  EXPECT_TRUE(PlayUntil([] { return CrossPromoAdsFullscreen::_isFetched; }, 10.0));
}

TEST_F(HouseAdverts, TheBannerOpensAtTheBottomAndRefreshesAfterItsRate) {
  StartOn("\"bannerRefreshRate\":10");
  ASSERT_TRUE(PlayUntil([] { return CrossPromoAdsBanner::_isFetched; }, 20.0));
  CrossPromoAds::ShowBanner();
  Step(4);
  auto view = BannerView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->loadedUrls().back(),
            "file://" + cache.string() + "/crosspromo_ads/pages/banner.html?banner=pictures%2Ftycoon_wide.png");
  EXPECT_EQ(Contexts("crosspromo_ad_banner_start"), std::vector<std::string>{Samples::kWidePicture});
  Play(10.5);
  EXPECT_EQ(Contexts("crosspromo_ad_banner_shown"), std::vector<std::string>{Samples::kWidePicture});
  // A one-element list gives its element again; the reused view starts the page again.
  EXPECT_TRUE(PlayUntil([] { return Contexts("crosspromo_ad_banner_start").size() == 2; }, 5.0));
  EXPECT_EQ(view->loadedUrls().size(), 2u);
}

TEST_F(HouseAdverts, ASecondShowAndAHideWhileHiddenChangeNothing) {
  StartOn();
  ASSERT_TRUE(PlayUntil([] { return CrossPromoAdsBanner::_isFetched; }, 20.0));
  CrossPromoAds::HideBanner();
  EXPECT_TRUE(Contexts("crosspromo_ad_banner_close").empty());
  CrossPromoAds::ShowBanner();
  const auto loop = Banner()->_refreshBannerRoutine;
  CrossPromoAds::ShowBanner();
  EXPECT_EQ(Banner()->_refreshBannerRoutine, loop);
  Step(4);
  EXPECT_EQ(WebViewObject::Live().size(), 1u);
}

TEST_F(HouseAdverts, HidingBeforeAnyPageOpenedStillSendsTheCloseEvent) {
  Start(Section());
  ASSERT_TRUE(PlayUntil([] { return CrossPromoAdsManager::_bannerAdInitialized; }, 20.0));
  // The banner's first fetch is under way as the banner kind becomes initialised.
  ASSERT_TRUE(CrossPromoAdsBanner::_isFetching);
  CrossPromoAds::ShowBanner();
  CrossPromoAds::HideBanner();
  EXPECT_TRUE(WebViewObject::Live().empty());
  EXPECT_EQ(Contexts("crosspromo_ad_banner_close").size(), 1u);
}

TEST(HouseAdvertsPicks, TheRepeatedDrawEndsAndAvoidsTheCurrentElementWhenItCan) {
  namespace Ext = Ads::CrossPromoAdsExtensions;
  struct Case {
    const char* name;
    std::vector<std::string> list;
    std::string current;
    std::vector<std::string> allowed;
  };
  const Case cases[] = {
      {"one element equal to the current one", {"a"}, "a", {"a"}},
      {"every element equals the current one", {"a", "a", "a"}, "a", {"a"}},
      {"two elements", {"a", "b"}, "a", {"b"}},
      {"duplicates of another", {"a", "b", "b"}, "b", {"a"}},
  };
  Engine::World world(TestSupport::TestWorldSettings());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int draw = 0; draw < 20; ++draw) {
      std::string current = c.current;
      const auto picked = Ext::GetRandomUnique(c.list, current);
      ASSERT_TRUE(picked);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), *picked), c.allowed.end());
      EXPECT_EQ(current, *picked);
    }
  }
  Engine::LogCapture capture;
  std::string current;
  EXPECT_FALSE(Ext::GetRandomUnique(std::vector<std::string>{}, current));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, kEmptyArray));
  EXPECT_FALSE(Ext::GetRandomUnique<std::string>({"a"}, [](const std::string&) { return false; }, current));
  EXPECT_EQ(Ext::ConvertToUnderscoreFormat("  Business   Tycoon\t City: Idle "), "Business_Tycoon_City");
}

}  // namespace
}  // namespace Promo
