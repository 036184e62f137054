// The publisher's promotions in the real game, served on by the loopback publisher with the sample
// set, while the mediation SDK has no interstitial or rewarded video and fails its banner: the
// house banner at the bottom, the house rewarded page behind the truck's money boost, app-open
// adverts at start and after a return from the background, and a second run that revalidates the
// part pages and takes the media from the cache.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "RvBoostFixture.h"
#include "content/LoopbackPublisher.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/devices/WebView.h"
#include "engine/net/Http.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"
#include "test_support/PromoSamples.h"

namespace PlayTest {
namespace {

namespace Samples = TestSupport::PromoSamples;
namespace HouseAds = Kestrow::OrvantaExternals::CrossPromoAds;
namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;
using Engine::Devices::NativeAnswer;
using Engine::Devices::PublisherPlugin;
using Engine::Devices::SystemBrowser;
using Engine::Devices::WebViewObject;

constexpr int kBannerRefreshRate = 20;

class HouseAdvertsPlayTest : public RvBoostFixture {
 protected:
  void SetUp() override {
    RvBoostFixture::SetUp();
    Engine::Files::SetTemporaryCachePath((dataFolder->path() / "cache").string());
  }
  void TearDown() override {
    publisher.reset();
    RvBoostFixture::TearDown();
    Engine::Files::SetTemporaryCachePath("");
  }

  // The mediation SDK with nothing full-screen but its app-open adverts, and a failing banner.
  static void SteerMediation() {
    Ads::settings().viewerClosesAfterSeconds.reset();
    Ads::SetAnswer("LoadInterstitial", NativeAnswer::Fail());
    Ads::SetAnswer("LoadRewardedAd", NativeAnswer::Fail());
    Ads::SetAnswer("LoadBanner", NativeAnswer::Fail());
  }
  // The publisher serves the sample set and the promotion sections on.
  void StartPublisher() {
    publisher = std::make_unique<Content::LoopbackPublisher>();
    for (const auto& file : Samples::Files()) publisher->promotionFiles.push_back({file.path, file.body, file.contentType});
    publisher->promotionLastModified = Samples::kLastModified;
    // No game interstitial comes up in the middle of the walk.
    publisher->adConfigOverride = R"({"disabel_interstitial":true})";
    ASSERT_TRUE(publisher->Start(*world));
    std::string ads = Samples::AdsSection(publisher->PromotionEndpoint());
    ads.insert(ads.size() - 1, ",\"bannerRefreshRate\":" + std::to_string(kBannerRefreshRate));
    Engine::Json::Value sections = Engine::Json::Value::object();
    sections["CrossPromoAdsData"] = ads;
    sections["CrossPromoAdsItemsData"] = Samples::AdsItemsSection();
    sections["CrossPromoPlacementsData"] = Samples::PlacementsSection(publisher->PromotionEndpoint());
    sections["CrossPromoPlacementsItemsData"] = Samples::PlacementsItemsSection();
    sections["AppOpenAdsData"] =
        R"({"enabled":true,"adUnitId":"appopen_unit","onPauseEnabled":true,"onPauseDelay":0,"afterInterstitial":false})";
    publisher->gameConfigOverride = Engine::Json::Dump(sections);
  }
  // Closes the game and opens it again on the same phone.
  void Reopen() {
    publisher.reset();
    world.reset();
    ResetProcess();
    NewWorld();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    SteerMediation();
    StartPublisher();
  }

  // Plays until the condition holds; a download on its way is waited for in real time, as a
  // phone's frames would go on meanwhile.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          if (Engine::Net::HttpClient::Instance().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        maxSeconds);
  }
  static bool HouseAdvertsReady() {
    return HouseAds::CrossPromoAdsManager::_bannerAdInitialized && HouseAds::CrossPromoAdsManager::_fullscreenAdInitialized;
  }
  // The house banner stands in once the shown mediated banner fails to load its next content.
  void UntilHouseBanner() {
    ASSERT_TRUE(PlayUntil([] { return HouseAdvertsReady() && OrvantaSpace::OrvantaAds::bannerShowing; }, 60.0));
    if (Sent("crosspromo_ad_banner_start") == 0) Ads::FailBannerLoad();
    ASSERT_TRUE(PlayUntil([] { return Sent("crosspromo_ad_banner_start") > 0; }, 30.0));
  }
  static size_t Sent(const std::string& name) { return PublisherPlugin::EventsNamed(name).size(); }
  static std::vector<std::string> AppOpenPlacements() {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed("appopen_start")) {
      auto json = Engine::Json::Parse(e.json, "event");
      if (json && json->contains("placement")) out.push_back((*json)["placement"].get<std::string>());
    }
    return out;
  }
  static Engine::Ptr<WebViewObject> View(bool fullscreen) {
    auto manager = HouseAds::CrossPromoAdsManager::_instance;
    if (!manager) return {};
    auto player = fullscreen ? manager->_crossPromoAdsFullscreen->_webViewPlayer : manager->_crossPromoAdsBanner->_webViewPlayer;
    return player ? player->webViewObject : Engine::Ptr<WebViewObject>();
  }
  // The player taps the close button of the app-open advert once it shows.
  void CloseAppOpenAdvert() { WatchAdvert(); }
  std::vector<Engine::Net::LoopbackServer::Request> RequestsOf(const std::string& path) const {
    std::vector<Engine::Net::LoopbackServer::Request> out;
    for (const auto& r : publisher->server().Requests())
      if (r.path == std::string(Content::LoopbackPublisher::kPromotionFolder) + "/" + path) out.push_back(r);
    return out;
  }

  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

TEST_F(HouseAdvertsPlayTest, HouseAdvertsStandInForTheMediatedOnesAndTheCacheServesTheNextRun) {
  SteerMediation();
  StartPublisher();
  if (HasFatalFailure()) return;
  BootToTruck();
  if (HasFatalFailure()) return;

  // An app-open advert shows at start; the player closes it.
  ASSERT_TRUE(RunUntil([] { return !AppOpenPlacements().empty(); }, 30.0));
  EXPECT_EQ(AppOpenPlacements(), std::vector<std::string>{"app_start"});
  CloseAppOpenAdvert();

  // The mediated banner failed: the house banner opens at the bottom and refreshes.
  UntilHouseBanner();
  if (HasFatalFailure()) return;
  auto banner = View(false);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->margins().top, static_cast<int>((1.0f - 0.125f) * 1920.0f));
  EXPECT_EQ(banner->margins().bottom, 0);
  ASSERT_TRUE(RunUntil([] { return Sent("crosspromo_ad_banner_shown") > 0; }, kBannerRefreshRate + 2.0));
  EXPECT_TRUE(RunUntil([] { return Sent("crosspromo_ad_banner_start") > 1; }, 5.0));

  // The player buys the truck and walks into a money boost; no mediated video is ready.
  BuyTheTruck();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([&] { return !Out<RvMoneyBoost>().empty(); }, 90.0));
  auto boost = Out<RvMoneyBoost>().front();
  Advance(1.0);
  ASSERT_TRUE(WalkInto(*boost, &MoneyWindow));
  const uint64_t total = boost->moneyAmount + boost->bonusMoneyAmount;

  // The boost window carries the placement widgets: the square tile shows its downloaded picture
  // and a tap opens the promoted game's link.
  Placements::CrossPromoPlacementsBanner* tile = nullptr;
  for (auto& widget : MoneyWindow()->GetComponentsInChildren<Placements::CrossPromoPlacementsBanner>()) {
    if (widget->adSize == Placements::AdSizes::Square) tile = widget.get();
  }
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tile->image->sprite() != nullptr; }, 10.0)) << "the tile shows its picture";
  EXPECT_TRUE(tile->gameObject()->activeInHierarchy());
  const size_t opened = SystemBrowser::openedUrls().size();
  Tap(tile->button.get());
  ASSERT_EQ(SystemBrowser::openedUrls().size(), opened + 1);
  EXPECT_EQ(SystemBrowser::openedUrls().back().rfind(Samples::kClickUrl, 0), 0u) << SystemBrowser::openedUrls().back();
  EXPECT_EQ(Sent("crosspromo_placements_clicked"), 1u);
  Tap(MoneyWindow()->applyButton.get());
  if (!PlayUntil([] { return View(true) != nullptr; }, 2.0)) {
    // The house video was still downloading: the player closes the warning window and tries again.
    Tap(MoneyWindow()->closeButton.get());
    StepAway(*boost);
    ASSERT_TRUE(PlayUntil([] { return HouseAds::CrossPromoAdsFullscreen::_isFetched; }, 20.0));
    ASSERT_TRUE(WalkInto(*boost, &MoneyWindow));
    Tap(MoneyWindow()->applyButton.get());
  }
  ASSERT_TRUE(RunUntil([] { return View(true) != nullptr; }, 2.0)) << "the house rewarded page opens";
  auto page = View(true);
  EXPECT_EQ(page->margins().top, 0) << "full screen";
  ASSERT_TRUE(RunUntil([] { return Engine::Time::timeScale() == 0.0f; }, 2.0));
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(Sent("crosspromo_ad_rew_start"), 1u);

  // The page's store button opens the click link; its close button closes it and the boost pays.
  page->PostMessageFromPage("form?msg=open_store_fullscreen");
  const std::string link = SystemBrowser::openedUrls().back();
  EXPECT_EQ(link.rfind(std::string(Samples::kClickUrl) + "&adj_campaign=CrossPromoAds_Business_Tycoon&adj_creative=tycoon_", 0), 0u)
      << link;
  EXPECT_EQ(link.substr(link.size() - 11), "_fullscreen");
  page->PostMessageFromPage("form?msg=exit");
  Step(2);
  EXPECT_EQ(paid, (std::vector<uint64_t>{total}));
  EXPECT_GE(Engine::Time::timeScale(), 1.0f);
  EXPECT_GT(Engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(Sent("crosspromo_ad_rew_shown"), 1u);

  // Back from the background, an app-open advert shows again.
  ASSERT_TRUE(RunUntil([] { return Ads::IsAppOpenAdReady("appopen_unit"); }, 10.0));
  world->SetApplicationPause(true);
  Step();
  world->SetApplicationPause(false);
  Step();
  EXPECT_EQ(AppOpenPlacements(), (std::vector<std::string>{"app_start", "app_pause"}));
  CloseAppOpenAdvert();

  // The game closes and opens again.
  std::vector<std::string> downloaded;
  for (const char* medium : {Samples::kWidePicture, Samples::kSquarePicture, Samples::kVideoCity, Samples::kVideoFarm,
                             Samples::kPlayable})
    if (!RequestsOf(medium).empty()) downloaded.push_back(medium);
  EXPECT_GE(downloaded.size(), 2u);
  Reopen();
  if (HasFatalFailure()) return;
  BootToTruck();
  if (HasFatalFailure()) return;
  UntilHouseBanner();
  if (HasFatalFailure()) return;
  for (const char* part : {Samples::kBannerPage, Samples::kFullscreenPage}) {
    SCOPED_TRACE(part);
    const auto asked = RequestsOf(part);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Header("If-Modified-Since"), Samples::kLastModified) << "answered 304";
  }
  for (const std::string& medium : downloaded) {
    SCOPED_TRACE(medium);
    EXPECT_TRUE(RequestsOf(medium).empty()) << "from the cache";
  }
}

}  // namespace
}  // namespace PlayTest
