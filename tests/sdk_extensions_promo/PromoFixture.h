#pragma once
// The promotion modules against a loopback download server holding the sample set: a fresh
// process with the SDK marked ready, a temporary cache folder of the test's own, the network
// reachable, and the application's promotion templates registered.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/data/Files.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/devices/WebView.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/AppOpenAds/AppOpenAds.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"
#include "sdk_extensions/CrossPromoAds/PromotionCache.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"
#include "test_support/PromoSamples.h"
#include "test_support/WorldFixture.h"

namespace Promo {

namespace Samples = TestSupport::PromoSamples;
using Engine::Devices::PublisherPlugin;
using Engine::Devices::SystemBrowser;
using Engine::Devices::WebViewObject;
using Engine::Net::Network;
using Engine::Net::NetworkReachability;

class PromoTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    ResetModules();
    OrvantaSpace::OrvantaManager::initialized = true;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    cache = std::filesystem::temp_directory_path() /
            ("promo_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(cache);
    Engine::Files::SetTemporaryCachePath(cache.string());
    Reachable(true);
    Samples::Serve(server);
    ASSERT_TRUE(server.Start());
    RegisterTemplates();
  }
  // The modules' resource templates: each manager with its assets, the house banner's player over
  // the bottom tenth of the screen and the fullscreen one over all of it.
  static void RegisterTemplates() {
    namespace Ads = Kestrow::OrvantaExternals::CrossPromoAds;
    namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;
    auto adsManager = [](Engine::GameObject& root) {
      auto manager = root.AddComponent<Ads::CrossPromoAdsManager>();
      manager->_crossPromoAdsConfig = std::make_shared<Ads::CrossPromoAdsConfig>();
      manager->_crossPromoAdsItemsDatabase = std::make_shared<Ads::CrossPromoAdsItemsDatabase>();
      auto banner = Engine::GameObject::Create("Banner");
      banner->transform()->SetParent(root.transform(), false);
      manager->_crossPromoAdsBanner = banner->AddComponent<Ads::CrossPromoAdsBanner>();
      manager->_crossPromoAdsBanner->_webViewPlayer = banner->AddComponent<Ads::WebViewPlayer>();
      manager->_crossPromoAdsBanner->_webViewPlayer->size = 0.1f;
      auto fullscreen = Engine::GameObject::Create("Fullscreen");
      fullscreen->transform()->SetParent(root.transform(), false);
      manager->_crossPromoAdsFullscreen = fullscreen->AddComponent<Ads::CrossPromoAdsFullscreen>();
      manager->_crossPromoAdsFullscreen->_webViewPlayer = fullscreen->AddComponent<Ads::WebViewPlayer>();
    };
    Engine::Assets::Resources::Register<const Engine::Template>(
        Ads::CrossPromoAdsManager::kTemplateName,
        std::make_shared<const Engine::Template>(Ads::CrossPromoAdsManager::kTemplateName, adsManager));
    auto placementsManager = [](Engine::GameObject& root) {
      auto manager = root.AddComponent<Placements::CrossPromoPlacementsManager>();
      manager->_crossPromoPlacementsConfig = std::make_shared<Placements::CrossPromoPlacementsConfig>();
      manager->_crossPromoPlacementsItemsDatabase = std::make_shared<Placements::CrossPromoPlacementsItemsDatabase>();
    };
    Engine::Assets::Resources::Register<const Engine::Template>(
        Placements::CrossPromoPlacementsManager::kTemplateName,
        std::make_shared<const Engine::Template>(Placements::CrossPromoPlacementsManager::kTemplateName, placementsManager));
  }
  void TearDown() override {
    server.Stop();
    ResetModules();
    Orvanta::ResetForNewRun();
    Reachable(false);
    Engine::Files::SetTemporaryCachePath("");
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
    WorldTest::TearDown();
  }
  // Closes the game and opens it again: a fresh world and process, the same preference store,
  // cache folder and server.
  void Relaunch() {
    NewWorld();
    Orvanta::ResetForNewRun();
    ResetModules();
    OrvantaSpace::OrvantaManager::initialized = true;
    Reachable(true);
  }
  static void ResetModules() {
    Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsManager::ResetForNewRun();
    Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsManager::ResetForNewRun();
    Kestrow::OrvantaExternals::AppOpenAds::AppOpenAds::ResetForNewRun();
    Kestrow::OrvantaExternals::PromotionCache::requestTimeoutSeconds = 30.0;
  }
  static void Reachable(bool reachable) {
    Network::SetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable);
  }

  // Plays on for that many seconds.
  void Play(double seconds) { PlayUntil([] { return false; }, seconds); }
  // Plays until the condition holds, at most `seconds` of game time; an answer on its way from the
  // server is waited for in real time, as a phone's frames would go on meanwhile.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    const double until = world->time().unscaledTime + seconds;
    while (world->time().unscaledTime < until) {
      if (done()) return true;
      if (Engine::Net::HttpClient::Instance().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return done();
  }

  std::string Endpoint() const { return server.BaseUrl() + Samples::kFolder; }
  // Requests of one sample, oldest first.
  std::vector<Engine::Net::LoopbackServer::Request> RequestsOf(const std::string& path) const {
    std::vector<Engine::Net::LoopbackServer::Request> out;
    for (const auto& r : server.Requests())
      if (r.path == std::string(Samples::kFolder) + "/" + path) out.push_back(r);
    return out;
  }
  std::string Cached(const std::string& folder, const std::string& path) const { return (cache / folder / path).string(); }

  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }

  std::filesystem::path cache;
  Engine::Net::LoopbackServer server;
};

}  // namespace Promo
