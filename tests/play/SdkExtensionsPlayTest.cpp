// The real game on a Ukrainian phone, played by the autopilot, with the extension modules as the
// shipped configuration sets them: at start every reminder of an earlier run is cancelled, the
// channel registered and the table's reminders scheduled in the device's language; the module
// versions are reported once; the paid areas' level completions report the offerwall's tokens;
// the rate popup comes after the truck's assistant area, and its untouched five-star submit calls
// the native dialog. Closed and opened again, the reminders are scheduled afresh and the rate
// popup does not come back.
//
// The same phone online, with the loopback publisher serving the cross-promotion and the community
// module on: the player joins the community from its window and comes back paid; the promotion
// window comes over the paused, muted game with the promoted game's video from the cache, its play
// button opens the tracking link, and the return with the game installed pays once and moves on;
// the truck's end brings the game's own community popup, whose go button pays once. Reopened, the
// promoted game is not offered again and neither window nor the rate popup comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/LoopbackPublisher.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/devices/PackageManager.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/net/Http.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/LocalNotifications.h"
#include "engine/devices/NativePlugins.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/Discord/Discord_OpenButton.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk_extensions/CrossPromo/CrossPromoIO.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"
#include "test_support/PromoSamples.h"

namespace PlayTest {
namespace {

using Engine::Devices::LocalNotificationService;

class SdkExtensionsPlayTest : public PlayFixture {
 protected:
  static std::vector<std::string> Reminders() {
    std::vector<std::string> out;
    for (const auto& [id, sent] : LocalNotificationService::scheduled())
      out.push_back(std::to_string(id) + " " + sent.notification.title);
    return out;
  }
  static bool TokenSent(const std::string& token) {
    const auto& events = Engine::Devices::Attribution::events();
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.token == token; });
  }
  Engine::Ptr<Kestrow::Features::RatePopup::CustomRatePopupUI> RatePopup() const {
    auto go = world->Find(Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName);
    return go ? go->GetComponent<Kestrow::Features::RatePopup::CustomRatePopupUI>()
              : Engine::Ptr<Kestrow::Features::RatePopup::CustomRatePopupUI>();
  }
  void BootUkrainian(LocationKey location = LocationKey::CT_City) {
    Engine::Devices::DeviceInfo::facts().systemLanguage = Engine::Devices::SystemLanguage::Ukrainian;
    BootTo(location);
  }
};

TEST_F(SdkExtensionsPlayTest, RemindersVersionsOfferwallAndTheRatePromptAcrossARestart) {
  BootUkrainian();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1);
  ASSERT_EQ(LocalNotificationService::channels().size(), 1u);
  EXPECT_EQ(LocalNotificationService::channels()[0].id, "schedule_channel_id");
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"1 Твій фургон сумує", "2 Дохід чекає"}));
  EXPECT_EQ(Engine::Devices::PublisherPlugin::EventsNamed("sdk_versions").size(), 1u);

  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});
    const auto popupUp = [&] {
      auto popup = RatePopup();
      return popup && popup->canvasGroup && popup->canvasGroup->interactable();
    };
    ASSERT_TRUE(Play(pilot, popupUp, 1500.0)) << pilot.StatusLine();
  }
  EXPECT_TRUE(TokenSent("ofw3lv")) << "level 3 completed on the way";
  EXPECT_TRUE(Kestrow::Features::RatePopup::RatePopupController::IsRatePopupShown());
  Tap(RatePopup()->submitButton.get());
  EXPECT_EQ(Engine::Devices::RatePlugin::calls(), 1);
  Advance(0.5);
  EXPECT_FALSE(RatePopup());

  // Closed and opened again on the same phone, in the location the game was left in.
  const LocationKey location = Infrastructure::Services::Service::Get<Infrastructure::Services::SceneLoader>()->loadedLocation;
  world.reset();
  ResetProcess();
  NewWorld();
  BootUkrainian(location);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1) << "a fresh process's service, cancelled at start";
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"1 Твій фургон сумує", "2 Дохід чекає"}));
  EXPECT_FALSE(world->Find("[RatePopupAutoShower]"));
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});
    Play(pilot, [] { return false; }, 60.0);
  }
  EXPECT_FALSE(RatePopup());
}

namespace Samples = TestSupport::PromoSamples;
namespace Svc = Infrastructure::Services;
namespace CrossPromo = Kestrow::OrvantaExternals::CrossPromo;
namespace Community = Kestrow::OrvantaExternals::Discord;
using Engine::Devices::PackageManager;
using Engine::Devices::SystemBrowser;
using Infrastructure::Currencies::CurrencyType;

constexpr const char* kPromotedCity = "com.orvanta.city";
constexpr const char* kPromotedFarm = "com.orvanta.farm";
constexpr const char* kCommunityLink = "https://discord.gg/kestrow-community";
constexpr int kCityReward = 30;
constexpr int kJoinReward = 15;

class SdkExtensionsOnlinePlayTest : public SdkExtensionsPlayTest {
 protected:
  void SetUp() override {
    SdkExtensionsPlayTest::SetUp();
    Engine::Files::SetTemporaryCachePath((dataFolder->path() / "cache").string());
    PackageManager::Reset();
  }
  void TearDown() override {
    publisher.reset();
    SdkExtensionsPlayTest::TearDown();
    Engine::Files::SetTemporaryCachePath("");
    PackageManager::Reset();
  }
  static std::string Item(const char* package, const char* video, int reward) {
    return std::string(R"({"packageName":")") + package + R"(","title":"Tycoon","description":"Build it","reward":)" +
           std::to_string(reward) + R"(,"androidClickUrl":"https://track.invalid/)" + package + R"(?a=1","video":")" +
           video + R"(","logo":")" + Samples::kWidePicture + R"(","icon":")" + Samples::kSquarePicture + R"("})";
  }
  // The publisher serves the sample set, the promotion at level 3 only and the community module
  // from level 2 on; the community section keeps the game's own keys beside the module's.
  void StartPublisher() {
    publisher = std::make_unique<Content::LoopbackPublisher>();
    for (const auto& file : Samples::Files()) publisher->promotionFiles.push_back({file.path, file.body, file.contentType});
    publisher->promotionLastModified = Samples::kLastModified;
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Json::Value sections = Engine::Json::Value::object();
    sections["CrossPromoData"] = R"({"enabled":true,"showAfterLevel":3,"controlByLevel":true,"showLevelStep":0,"delayBeforeShow":1,)"
                                 R"("showCloseButtonAfterTime":2,"endpoint":")" + publisher->PromotionEndpoint() + R"("})";
    sections["CrossPromoItemsData"] = "{\"items\":[" + Item(kPromotedCity, Samples::kVideoCity, kCityReward) + "," +
                                      Item(kPromotedFarm, Samples::kVideoFarm, 20) + "]}";
    sections["DiscordData"] = std::string(R"({"discordURL":"https://discord.gg/kestrow-idle-tycoon","isDiscordPopUpEnabled":true,)") +
                              R"("gemReward":5,"enabled":true,"showAfterLevel":2,"delayBetweenShows":600,)" +
                              R"("showCloseButtonAfterTime":2,"discordUrl":")" + kCommunityLink + R"(","reward":)" +
                              std::to_string(kJoinReward) + "}";
    publisher->gameConfigOverride = Engine::Json::Dump(sections);
  }
  void BootOnline(LocationKey location) {
    StartPublisher();
    if (HasFatalFailure()) return;
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    BootUkrainian(location);
    if (HasFatalFailure()) return;
    gems.clear();
    Svc::Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->OnCurrencyValueAdded.Add(
        [this](CurrencyType type, uint64_t amount, const std::string& place) {
          if (type == CurrencyType::Gem) gems.emplace_back(place, amount);
        });
  }
  // The player switches to the browser or the store and comes back.
  void LeaveAndReturn() {
    world->SetApplicationPause(true);
    Step();
    world->SetApplicationPause(false);
    Step();
  }
  // The autopilot plays on, downloads waited for in real time, until the condition holds; a
  // full-screen advert up at that moment is closed first. Notes when the tutorial asks for the
  // game's community popup.
  void PlayUntil(App::Autopilot& pilot, const std::function<bool()>& done, double seconds) {
    ASSERT_TRUE(Play(pilot, [&] {
      if (Engine::Net::HttpClient::Instance().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (popupAskedAt < 0.0 && Svc::Service::Get<Svc::DiscordService>()->saveData.isButtonEnabled)
        popupAskedAt = Engine::Time::time();
      return done();
    }, seconds)) << pilot.StatusLine();
    CloseAdverts();
  }
  template <class Window>
  static Window* Shown(const char* instance) {
    auto* root = Engine::World::Current().Find(instance).get();
    auto window = root ? root->GetComponentInChildren<Window>(true) : Engine::Ptr<Window>();
    return window && window->content && window->content->gameObject()->activeInHierarchy() ? window.get() : nullptr;
  }
  static CrossPromo::CrossPromoUI* PromotionShown() { return Shown<CrossPromo::CrossPromoUI>(CrossPromo::CrossPromoManager::kInstanceName); }
  static Community::DiscordUI* CommunityShown() { return Shown<Community::DiscordUI>(Community::DiscordManager::kInstanceName); }
  static Core::UI::DiscordPopup* GamePopupShown() {
    auto* provider = Core::UI::Providers::DiscordUIProvider::Instance;
    auto* popup = provider ? provider->spawnedDiscordPopup.get() : nullptr;
    return popup && popup->content && popup->content->gameObject()->activeInHierarchy() ? popup : nullptr;
  }
  static bool Paused() { return Engine::Time::timeScale() == 0.0f && Engine::AudioListener::volume() == 0.0f; }
  static bool Active(const Engine::Ptr<Engine::UI::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }
  static std::string Offered() {
    const auto& item = CrossPromo::CrossPromoManager::CurrentCrossPromoItem;
    return item ? item->packageName : "";
  }

  std::unique_ptr<Content::LoopbackPublisher> publisher;
  std::vector<std::pair<std::string, uint64_t>> gems;
  double popupAskedAt = -1.0;
};

TEST_F(SdkExtensionsOnlinePlayTest, TheCommunityAndPromotionWindowsAndTheGamesOwnPopupPayOnceAcrossARestart) {
  BootOnline(LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});

  // Level 2: the community window comes over the paused, muted game; join opens its link, and the
  // return from the browser pays the reward, plays the reward sequence and closes.
  PlayUntil(pilot, [] { return CommunityShown() != nullptr; }, 600.0);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Paused());
  auto* community = CommunityShown();
  ASSERT_TRUE(RunUntil([&] { return Active(community->closeButton) && Active(community->discordButton); }, 5.0));
  EXPECT_EQ(community->rewardText->text(), "+" + std::to_string(kJoinReward));
  const size_t opened = SystemBrowser::openedUrls().size();
  Tap(community->discordButton.get());
  ASSERT_EQ(SystemBrowser::openedUrls().size(), opened + 1);
  EXPECT_EQ(SystemBrowser::openedUrls().back(), kCommunityLink);
  EXPECT_TRUE(gems.empty()) << "paid on the return";
  LeaveAndReturn();
  ASSERT_TRUE(RunUntil([] { return !CommunityShown(); }, 4.0)) << "the reward sequence, then the hide";
  EXPECT_EQ(gems, (std::vector<std::pair<std::string, uint64_t>>{{"currency_income_discord", kJoinReward}}));
  EXPECT_FALSE(Paused());

  // Level 3: the promotion window, with the promoted game's video from the cache.
  PlayUntil(pilot, [] { return PromotionShown() != nullptr; }, 600.0);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Paused());
  auto* promotion = PromotionShown();
  EXPECT_EQ(Offered(), kPromotedCity);
  const std::string cached = CrossPromo::CrossPromoIO::GetTemporaryCacheAssetPath(Samples::kVideoCity);
  EXPECT_EQ(promotion->videoPlayer->url, "file://" + cached);
  EXPECT_EQ(Engine::Files::ReadAllText(cached), Samples::Files()[2].body);
  EXPECT_EQ(promotion->rewardText->text(), "+" + std::to_string(kCityReward));
  ASSERT_TRUE(RunUntil([&] { return Active(promotion->closeButton) && Active(promotion->playNowButton); }, 5.0));
  Tap(promotion->playNowButton.get());
  ASSERT_EQ(SystemBrowser::openedUrls().size(), opened + 2);
  EXPECT_EQ(SystemBrowser::openedUrls().back(), std::string("https://track.invalid/") + kPromotedCity +
                                                    "?a=1&adj_campaign=CrossPromo_Business_Tycoon&adj_creative=tycoon_city");
  // The store installs the game; back in this one it pays once, plays the reward sequence and
  // moves on to the next game half a second later.
  PackageManager::SetInstalled(kPromotedCity);
  LeaveAndReturn();
  ASSERT_TRUE(RunUntil([] { return !PromotionShown(); }, 4.0));
  EXPECT_FALSE(Paused());
  Advance(0.6);
  EXPECT_EQ(Offered(), kPromotedFarm);
  LeaveAndReturn();
  EXPECT_EQ(gems, (std::vector<std::pair<std::string, uint64_t>>{{"currency_income_discord", kJoinReward},
                                                                 {"currency_income_crosspromo", kCityReward}}));

  // The rate popup after the truck's assistant area: not now.
  PlayUntil(pilot, [this] { auto p = RatePopup(); return p && p->canvasGroup && p->canvasGroup->interactable(); }, 1500.0);
  if (HasFatalFailure()) return;
  Tap(RatePopup()->cancelButton.get());

  // The truck's end: its tutorial step asks for the game's own community popup, which comes
  // popupShowDelay of game time later; online, its go button pays its gems once and leaves no
  // on-screen button.
  auto* service = Svc::Service::Get<Svc::DiscordService>();
  PlayUntil(pilot, [&] { return service->saveData.isButtonEnabled; }, 1500.0);
  if (HasFatalFailure()) return;
  PlayUntil(pilot, [] { return GamePopupShown() != nullptr; }, 60.0);
  if (HasFatalFailure()) return;
  EXPECT_NEAR(Engine::Time::time() - popupAskedAt, service->popupShowDelay, 0.5);
  Advance(1.0);
  const size_t paidBefore = gems.size();
  Tap(GamePopupShown()->goDiscordBtn.get());
  ASSERT_EQ(gems.size(), paidBefore + 1);
  EXPECT_EQ(gems.back(), (std::pair<std::string, uint64_t>{"currency_income_discord", 5}));
  EXPECT_FALSE(GamePopupShown());
  EXPECT_EQ(SystemBrowser::openedUrls().back(), service->remoteData.discordURL);
  Advance(3.0);
  auto* onScreen = Core::UI::Providers::DiscordUIProvider::Instance->spawnedDiscordOnScreenButton.get();
  EXPECT_FALSE(onScreen && onScreen->IsShown());

  // Closed and opened again: the installed game is not offered again, neither window nor the
  // rate popup comes back, nothing more is paid, and the reminders are scheduled afresh.
  const LocationKey location = Svc::Service::Get<Svc::SceneLoader>()->loadedLocation;
  publisher.reset();
  world.reset();
  ResetProcess();
  NewWorld();
  BootOnline(location);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1);
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"1 Твій фургон сумує", "2 Дохід чекає"}));
  App::Autopilot again(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});
  bool communityBack = false;
  bool rateBack = false;
  std::vector<std::string> offered;
  Play(again, [&] {
    communityBack = communityBack || CommunityShown() || GamePopupShown();
    rateBack = rateBack || RatePopup();
    if (PromotionShown() && (offered.empty() || offered.back() != Offered())) offered.push_back(Offered());
    return false;
  }, 120.0);
  EXPECT_FALSE(Community::DiscordManager::Initialized) << "joined: the window is never offered again";
  EXPECT_FALSE(communityBack);
  EXPECT_FALSE(rateBack);
  EXPECT_TRUE(std::none_of(offered.begin(), offered.end(), [](const std::string& p) { return p == kPromotedCity; }));
  EXPECT_NE(Offered(), kPromotedCity);
  EXPECT_TRUE(gems.empty()) << "nothing paid again";
}

}  // namespace
}  // namespace PlayTest
