// The real game online, with the publisher served from this machine, played by the autopilot:
// the simulated attribution answers 5 s after the SDK's start and is reported and stored once; an
// outage of the publisher is reported as offline time once it is back; and after a restart the
// attribution is kept and not reported again.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/PublisherPlugin.h"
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
}  // namespace PlayTest
