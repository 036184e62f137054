// The real game online, with the publisher served from this machine, played by the autopilot.
// Attribution and offline time: the simulated attribution answers 5 s after the SDK's start and is
// reported and stored once; an outage of the publisher is reported as offline time once it is
// back; after a restart the attribution is kept and not reported again.
// Levels and purchases, on a fresh phone: the truck's paid spend areas advance the analytics
// levels; the player buys the newbie offer from its window on the simulated store, which is
// reported as a purchase; the levels and the first-time steps are kept when the game is closed and
// opened again, and the next paid area completes the kept level.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "content/LoopbackPublisher.h"
#include "content/Offers.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/InAppStore.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "sdk/OrvantaIAPManager.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaOfflineManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace PlayTest {
namespace {

using Content::LoopbackPublisher;
using Engine::Devices::PublisherPlugin;
using OrvantaSpace::OrvantaManager;
using OrvantaSpace::OrvantaOfflineManager;

class SdkReportsPlayTestAttribution : public PlayFixture {
 protected:
  void TearDown() override {
    publisher.reset();
    PlayFixture::TearDown();
  }
  // A new process on the same phone, online through the loopback publisher, played until the hero
  // stands in `location` (where the game starts).
  void AttributionBootOnline(LocationKey location = LocationKey::CT_City) {
    publisher.reset();
    world.reset();
    ResetProcess();
    NewWorld();
    publisher = std::make_unique<LoopbackPublisher>();
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    BootTo(location);
  }
  // Plays on for `seconds` of game time; answers of the publisher are waited for in real time,
  // as a phone's frames would go on meanwhile.
  bool AttributionPlayFor(App::Autopilot& pilot, double seconds, const std::function<bool()>& until = {}) {
    const double end = world->time().unscaledTime + seconds;
    return Play(
        pilot,
        [&] {
          if (Engine::Net::HttpClient::Instance().PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return (until && until()) || world->time().unscaledTime >= end;
        },
        seconds + 1.0);
  }
  static std::vector<std::string> AttributionContexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
  static float AttributionOfflineSum() {
    return Engine::PlayerPrefs::GetFloat(OrvantaOfflineManager::kOfflineTimeKey, 0.0f);
  }

  App::Autopilot::Settings quiet{.statusEvery = 0.0};
  std::unique_ptr<LoopbackPublisher> publisher;
};

TEST_F(SdkReportsPlayTestAttribution, AttributionAndOfflineTimeAreReportedAndTheAttributionIsKeptAcrossARestart) {
  AttributionBootOnline();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.offline_time_enabled);
  ASSERT_TRUE(OrvantaOfflineManager::tracking());
  {
    App::Autopilot pilot(*world, quiet);
    // The attribution: asked once, 5 s after the attribution SDK started; reported once, stored.
    ASSERT_TRUE(AttributionPlayFor(pilot, 15.0, [] { return !PublisherPlugin::EventsNamed("conversion_data").empty(); }));
    const auto started = Engine::Devices::AdCalls::Named("attribution", "Start");
    const auto asked = Engine::Devices::AdCalls::Named("attribution", "GetAttribution");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NEAR(asked[0].realtime - started[0].realtime, 5.0, 0.1);
    EXPECT_EQ(AttributionContexts("attribution_start"),
              std::vector<std::string>{OrvantaSpace::OrvantaRemoteConfig::gameSettings.adjust_id});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("orvanta_source"), "Organic");
    EXPECT_EQ(OrvantaManager::source, "Organic");
    AttributionPlayFor(pilot, 10.0);
    ASSERT_EQ(AttributionContexts("conversion_data").size(), 1u);
    EXPECT_NE(AttributionContexts("conversion_data")[0].find("\"network\":\"Organic\""), std::string::npos);
    // The publisher is down for 25 s: the time is summed in slices and reported once it is back.
    EXPECT_TRUE(AttributionContexts("offline_time").empty());
    publisher->mode = LoopbackPublisher::Mode::Down;
    AttributionPlayFor(pilot, 25.0);
    const float sum = AttributionOfflineSum();
    EXPECT_GE(sum, 10.0f);
    EXPECT_LE(sum, 25.0f);
    EXPECT_TRUE(AttributionContexts("offline_time").empty());
    publisher->mode = LoopbackPublisher::Mode::Serve;
    ASSERT_TRUE(AttributionPlayFor(pilot, 5.0, [] { return !PublisherPlugin::EventsNamed("offline_time").empty(); }));
    EXPECT_EQ(AttributionContexts("offline_time"), std::vector<std::string>{OrvantaOfflineManager::AdjustTimeForAnalytics(sum)});
    EXPECT_EQ(AttributionOfflineSum(), 0.0f);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(OrvantaOfflineManager::kOfflineTimeKey));
    // Later events carry the source.
    const auto reported = PublisherPlugin::EventsNamed("offline_time");
    EXPECT_NE(reported[0].json.find("\"source\":\"Organic\""), std::string::npos) << reported[0].json;
  }

  // Closed and opened again where the autopilot left the hero: the attribution values are kept and
  // not reported again.
  const LocationKey left = Infrastructure::Services::Service::Get<Infrastructure::Services::SceneLoader>()->loadedLocation;
  AttributionBootOnline(left);
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, quiet);
  AttributionPlayFor(pilot, 10.0);
  EXPECT_EQ(Engine::Devices::AdCalls::Named("attribution", "GetAttribution").size(), 1u) << "asked again, once";
  EXPECT_TRUE(AttributionContexts("conversion_data").empty());
  EXPECT_EQ(OrvantaManager::source, "Organic");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("orvanta_source"), "Organic");
  EXPECT_EQ(OrvantaManager::tracker, Engine::PlayerPrefs::GetString("orvanta_tracker"));
  EXPECT_FALSE(OrvantaManager::tracker.empty());
  EXPECT_TRUE(AttributionContexts("offline_time").empty());
}

}  // namespace

namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::Providers::NewbieOfferUIProvider;
using Engine::Devices::InAppStore;
using Engine::Devices::PublisherPlugin;
using Svc::Service;

class SdkReportsPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(60);
    InAppStore::Reset();
  }
  void TearDown() override {
    publisher.reset();
    PlayFixture::TearDown();
    InAppStore::Reset();
  }
  // Opens the game as a new process on the same phone, online, and plays until the hero is in
  // `location`.
  void LevelsOpen(LocationKey location) {
    const int64_t closedAt = world ? world->clock().UtcNowTicks() : TestSupport::kTestStartUtcTicks;
    publisher.reset();
    world.reset();
    ResetProcess();
    InAppStore::SetListing(Content::StoreListing());
    InAppStore::UseAccountFile(Engine::Files::Combine(Engine::Files::PersistentDataPath(), "store_account.json"));
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt;
    NewWorld(settings);
    publisher = std::make_unique<Content::LoopbackPublisher>();
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Content::LaunchApplication();
    // The publisher answers in real time; frames wait for it as a phone's would.
    for (int frame = 0; frame < 6000 && !OrvantaSpace::OrvantaManager::initialized; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(OrvantaSpace::OrvantaManager::initialized);
    ASSERT_TRUE(RunUntil(
        [&] {
          auto player = Service::Has<Svc::GameFactory>() ? Service::Get<Svc::GameFactory>()->Player() : nullptr;
          return Service::Has<Svc::SceneLoader>() && Service::Get<Svc::SceneLoader>()->loadedLocation == location &&
                 player && player->IsInited();
        },
        60.0));
  }
  template <class T>
  static Engine::Ptr<T> LevelsNamed(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }
  static bool LevelsAreaPaid(size_t index) {
    auto area = LevelsNamed<Core::Businesses::SpendArea>(Content::TruckAreaIds().at(index));
    return area && area->IsComplete();
  }
  static Svc::AnalyticsLevelSaveData LevelsSaved() {
    return Service::Get<Svc::GlobalData>()->saveData->currentSpendAreaData.value();
  }
  // The "level" member of a received event's record.
  static int LevelsOf(const PublisherPlugin::ReceivedEvent& e) {
    const auto head = e.json.substr(0, e.json.find(','));
    return std::stoi(head.substr(head.find(':') + 1));
  }
  // The index of the first event of that name and context, or the number of events.
  static size_t LevelsIndex(const std::string& name, const std::string& context) {
    const auto& events = PublisherPlugin::events();
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i].name == name && events[i].context == context) return i;
    return events.size();
  }
  static Core::UI::NewbieOfferUI* LevelsOfferWindow() {
    return NewbieOfferUIProvider::Instance ? NewbieOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  }
  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

TEST_F(SdkReportsPlayTest, LevelsFollowTheTrucksAreasAndTheNewbieOfferIsReportedAsAPurchase) {
  LevelsOpen(LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  const std::string firstArea = Content::TruckAreaIds().at(0);
  const std::string board = Content::kTruckNameBoard;
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(
        pilot, [&] { return LevelsAreaPaid(0) && LevelsSaved().context == board; }, 240.0))
        << "paid: " << LevelsAreaPaid(0) << ", level context: " << LevelsSaved().context << "; " << pilot.StatusLine();
  }

  // The paid area completed the level in progress and started the next in its name; the truck's
  // naming window, which it brought up, started one more in the name board's.
  const size_t started = LevelsIndex("level_start", firstArea);
  const auto& events = PublisherPlugin::events();
  ASSERT_LT(started, events.size());
  const int level = LevelsOf(events[started]);
  EXPECT_GE(level, 1);
  ASSERT_GE(started, 1u);
  EXPECT_EQ(events[started - 1].name, "level_complete");
  EXPECT_EQ(LevelsOf(events[started - 1]), level - 1);
  const size_t named = LevelsIndex("level_start", board);
  ASSERT_LT(named, events.size());
  EXPECT_GT(named, started);
  const int namedLevel = level + 1;
  EXPECT_EQ(LevelsOf(events[named]), namedLevel);
  EXPECT_EQ(LevelsSaved().curLevel, namedLevel);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orvanta_level"), namedLevel);
  EXPECT_NE(Engine::PlayerPrefs::GetString("AnalyticsLevelSaveData").find("\"context\":\"" + board + "\""),
            std::string::npos);
  KeepOfferedName();

  // The newbie offer comes up; the player buys it on the store.
  ASSERT_TRUE(RunUntil([] { return LevelsOfferWindow() && LevelsOfferWindow()->IsShown(); }, 40.0));
  Tap(LevelsOfferWindow()->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return !InAppStore::ConfirmedTransactions().empty(); }, 5.0));
  ASSERT_TRUE(RunUntil([] { return !PublisherPlugin::EventsNamed("iap").empty(); }, 2.0));
  const std::string transaction = InAppStore::ConfirmedTransactions().back();
  const auto iap = PublisherPlugin::EventsNamed("iap");
  ASSERT_EQ(iap.size(), 1u);
  EXPECT_EQ(iap[0].context, R"({"product_id":"Newbie_Offer","currency":"USD","price":4.99,"transaction_id":")" +
                                transaction +
                                R"(","send_to_adjust":true,"event_token":"newb01","app_token":")" +
                                OrvantaSpace::OrvantaRemoteConfig::gameSettings.adjust_id + "\"}");
  EXPECT_EQ(LevelsOf(iap[0]), namedLevel) << "events after the level carry it";
  // So does every event after the level's start but the ones that name their own level (levels,
  // the funnel's steps, the session ping of the window the level started in).
  for (size_t i = started + 1; i < events.size(); ++i) {
    const std::string& name = events[i].name;
    if (name == Svc::FTUEAnalyticsHelper::eventGroupName || name == "ping" || name.rfind("level_", 0) == 0) continue;
    EXPECT_EQ(LevelsOf(events[i]), i > named ? namedLevel : level) << name;
  }
  // The publisher's server reports the revenue itself (the shipped switch): nothing from the phone.
  ASSERT_TRUE(OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.s2s_adjust_iap_events);
  for (const auto& tracked : Engine::Devices::Attribution::events()) EXPECT_NE(tracked.token, "newb01");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(OrvantaSpace::OrvantaIAPManager::kTransactionsKey), transaction);
  Advance(3.0);

  // Closed and opened again: the level and the first-time steps are kept.
  const std::string funnel = Engine::PlayerPrefs::GetString(Svc::FTUEAnalyticsHelper::kSaveKey);
  EXPECT_NE(funnel.find("\"analyticsEvents\":[{"), std::string::npos) << funnel;
  const std::string saved = Engine::PlayerPrefs::GetString("AnalyticsLevelSaveData");
  const int savedLevel = LevelsSaved().curLevel;
  LevelsOpen(LocationKey::H1_HotDog_Truck);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("AnalyticsLevelSaveData"), saved);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orvanta_level"), savedLevel);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Svc::FTUEAnalyticsHelper::kSaveKey), funnel);
  EXPECT_TRUE(PublisherPlugin::EventsNamed("iap").empty()) << "a purchase is reported once";

  // Playing on, the next paid area completes the level kept across the restart, in the context it
  // was started in, and starts the next.
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(pilot, [&] { return LevelsSaved().curLevel == savedLevel + 1; }, 300.0));
  }
  const std::string nextArea = LevelsSaved().context;
  const auto& ids = Content::TruckAreaIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), nextArea), ids.end()) << nextArea;
  const auto& later = PublisherPlugin::events();
  const size_t next = LevelsIndex("level_start", nextArea);
  ASSERT_LT(next, later.size());
  ASSERT_GE(next, 1u);
  EXPECT_EQ(LevelsOf(later[next]), savedLevel + 1);
  EXPECT_EQ(later[next - 1].name, "level_complete");
  EXPECT_EQ(later[next - 1].context, board);
  EXPECT_EQ(LevelsOf(later[next - 1]), savedLevel);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orvanta_level"), savedLevel + 1);
}

}  // namespace
}  // namespace PlayTest
