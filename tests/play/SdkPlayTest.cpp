// The real game with the publisher served from this machine: the configuration fetched and cached
// on a fresh phone, the cache on a restart without network, a publisher answering garbage, the
// shipped copy on a fresh phone without network, and the SDK's identity coming back from its
// settings file when the preference store is lost. Every boot reaches the city, and the session
// ping follows 20 s later.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "PlayFixture.h"
#include "content/Content.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Core/Camera/CameraController.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Content::LoopbackPublisher;
using OrvantaSpace::OrvantaManager;
using OrvantaSpace::OrvantaRemoteConfig;

class SdkPlayTest : public PlayFixture {
 protected:
  void TearDown() override {
    publisher.reset();
    PlayFixture::TearDown();
  }

  enum class Server { Down, Serving, GarbageFirst, GarbageSecond };

  // Starts the game as a new process on the same phone and plays until the hero is in the city;
  // `phone` changes the fresh process's device before the launch.
  void Boot(Server server, const std::function<void()>& phone = {}) {
    publisher.reset();
    world.reset();
    ResetProcess();
    NewWorld();
    if (phone) phone();
    if (server != Server::Down) {
      publisher = std::make_unique<LoopbackPublisher>();
      publisher->mode = server == Server::GarbageFirst    ? LoopbackPublisher::Mode::GarbageFirst
                        : server == Server::GarbageSecond ? LoopbackPublisher::Mode::GarbageSecond
                                                          : LoopbackPublisher::Mode::Serve;
      ASSERT_TRUE(publisher->Start(*world));
      Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    Content::LaunchApplication();
    // The publisher answers in real time; frames wait for it as a phone's would.
    for (int frame = 0; frame < 6000 && !InCity(); ++frame) {
      Step();
      if (!OrvantaManager::initialized) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(InCity());
  }

  // The context of the first event of that name the native plugin received; empty when none came.
  static std::string Received(const std::string& name) {
    auto events = Engine::Devices::PublisherPlugin::EventsNamed(name);
    return events.empty() ? std::string("<none>") : events.front().context;
  }

  // 20 s of play after the boot: the first ping carries one frame rate per second but the last.
  void ExpectTheFirstPingAfter20Seconds() {
    EXPECT_TRUE(Engine::Devices::PublisherPlugin::EventsNamed("ping").empty());
    Advance(20.5);
    auto pings = Engine::Devices::PublisherPlugin::EventsNamed("ping");
    ASSERT_EQ(pings.size(), 1u);
    const std::string& rates = pings[0].fps;
    ASSERT_GE(rates.size(), 2u);
    EXPECT_EQ(std::count(rates.begin(), rates.end(), ',') + 1, 19) << rates;
  }

  static int StartCount() { return Engine::PlayerPrefs::GetInt(OrvantaManager::ORVANTA_GAME_START_COUNT, 0); }
  static std::string SettingsFile() {
    return Engine::Files::ReadAllText(OrvantaManager::orvantaSavePath).value_or("");
  }

  static bool InCity() {
    auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
    if (!loader || !loader->StateMachine() ||
        !loader->StateMachine()->IsIn<Infrastructure::GameStates::GameLoopState>())
      return false;
    auto player = Svc::Service::Get<Svc::GameFactory>()->Player();
    return Svc::Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::CT_City && player &&
           player->IsInited();
  }

  std::string CacheFile() const {
    return OrvantaRemoteConfig::CacheFilePath(OrvantaConfig::gameId, Engine::Application::version());
  }

  // The camera tuning the game took is the one the configuration in force carries.
  static void ExpectCameraReadsTheConfiguration() {
    Svc::CameraController::RemoteData expected;
    ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(
        RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), expected));
    const auto& got = Svc::Service::Get<Svc::CameraController>()->remoteData;
    EXPECT_EQ(got.cameraMoveSpeed, expected.cameraMoveSpeed);
    EXPECT_EQ(got.cameraBlendTime, expected.cameraBlendTime);
    EXPECT_EQ(got.orthoSizeChangeSpeed, expected.orthoSizeChangeSpeed);
  }

  std::unique_ptr<LoopbackPublisher> publisher;
};

TEST_F(SdkPlayTest, AFreshPhoneOnlineFetchesAndCachesTheConfigurationAndARestartOfflineUsesTheCache) {
  Boot(Server::Serving);
  EXPECT_EQ(OrvantaRemoteConfig::version, LoopbackPublisher::kVersion);
  EXPECT_EQ(OrvantaRemoteConfig::country, "Germany");
  EXPECT_EQ(OrvantaRemoteConfig::countryCode, "DE");
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, LoopbackPublisher::kTierId);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 60);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 45);
  EXPECT_TRUE(OrvantaManager::remoteConfig.CameraData);
  ExpectCameraReadsTheConfiguration();
  EXPECT_EQ(Engine::Files::ReadAllText(CacheFile()).value_or(""), LoopbackPublisher::SecondAnswer());
  const auto requests = publisher->server().Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, LoopbackPublisher::FirstPath());
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + OrvantaManager::appToken());
  EXPECT_EQ(requests[1].path, LoopbackPublisher::kSecondPath);
  EXPECT_EQ(requests[1].Header("Authorization"), "");
  // What the native plugin heard of the start-up.
  const std::string appStart = Received("app_start");
  EXPECT_EQ(appStart.rfind(std::string(OrvantaManager::orvantaVersion) + "; Load time: ", 0), 0u) << appStart;
  EXPECT_TRUE(appStart.ends_with("ms")) << appStart;
  EXPECT_EQ(Received("app_store"), Engine::Devices::PublisherPlugin::settings().installStore);
  EXPECT_NE(Received("fcm_token"), "<none>");
  EXPECT_EQ(Received("ads_timing_config"), LoopbackPublisher::kTierId);
  EXPECT_EQ(StartCount(), 1);
  const std::string deviceId = Engine::Devices::DeviceInfo::uniqueIdentifier();
  EXPECT_EQ(OrvantaManager::deviceId, deviceId);
  EXPECT_NE(SettingsFile().find(deviceId), std::string::npos);
  ExpectTheFirstPingAfter20Seconds();

  // The same phone without network: the cached copy, with no tier and no version.
  Boot(Server::Down);
  EXPECT_EQ(Received("ads_timing_config"), "default");
  EXPECT_EQ(StartCount(), 2);
  EXPECT_EQ(OrvantaManager::deviceId, deviceId);
  ExpectTheFirstPingAfter20Seconds();
  EXPECT_EQ(OrvantaRemoteConfig::remoteJsonConfig.version.value_or(""), LoopbackPublisher::kVersion);
  EXPECT_EQ(OrvantaRemoteConfig::version, "");
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
  EXPECT_TRUE(log.Contains("Problem with getting 1st remote config."));
  ExpectCameraReadsTheConfiguration();
}

TEST_F(SdkPlayTest, APublisherAnsweringGarbageLeavesTheCacheAsItWas) {
  Boot(Server::Serving);
  const std::string cached = Engine::Files::ReadAllText(CacheFile()).value_or("");
  ASSERT_FALSE(cached.empty());
  for (Server garbage : {Server::GarbageFirst, Server::GarbageSecond}) {
    log.Clear();
    Boot(garbage);
    EXPECT_TRUE(log.Contains(garbage == Server::GarbageFirst ? "Problem with getting 1st remote config."
                                                             : "Problem with getting 2nd remote config from URL: "));
    EXPECT_EQ(OrvantaRemoteConfig::version, "");
    EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
    EXPECT_EQ(OrvantaRemoteConfig::remoteJsonConfig.version.value_or(""), LoopbackPublisher::kVersion);
    EXPECT_EQ(Engine::Files::ReadAllText(CacheFile()).value_or(""), cached);
    EXPECT_EQ(Received("ads_timing_config"), "default");
    ExpectTheFirstPingAfter20Seconds();
  }
}

TEST_F(SdkPlayTest, AFreshPhoneOfflineUsesTheShippedConfiguration) {
  Boot(Server::Down);
  EXPECT_TRUE(log.Contains("Local GameConfig for version " + Engine::Application::version() + " not found"));
  EXPECT_FALSE(Engine::Files::Exists(CacheFile()));
  EXPECT_FALSE(OrvantaRemoteConfig::remoteJsonConfig.version);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
  // The shipped attribution token starts the wrapper on the simulated attribution SDK.
  EXPECT_FALSE(OrvantaRemoteConfig::gameSettings.adjust_id.empty());
  EXPECT_TRUE(OrvantaRemoteConfig::gameInternalSettings.offline_time_enabled);
  EXPECT_TRUE(OrvantaRemoteConfig::gameInternalSettings.banner_enabled);
  EXPECT_EQ(OrvantaManager::remoteConfig.AddressablessCatalogPath, std::optional<std::string>(""));
  ExpectCameraReadsTheConfiguration();
  EXPECT_EQ(StartCount(), 1);
  ExpectTheFirstPingAfter20Seconds();
}

TEST_F(SdkPlayTest, ALostPreferenceStoreGetsTheDeviceIdBackFromTheSettingsFile) {
  Boot(Server::Serving);
  const std::string deviceId = OrvantaManager::deviceId;
  ASSERT_FALSE(deviceId.empty());
  ASSERT_NE(SettingsFile().find(deviceId), std::string::npos);

  // The preference store is deleted; the data folder with the settings file is kept. The phone
  // now reports another identifier, so only the file can bring the old id back.
  store = Engine::PlayerPrefs::UseMemoryStore();
  Boot(Server::Down, [] { Engine::Devices::DeviceInfo::facts().uniqueIdentifier = "0123456789abcdef0123456789abcdef"; });
  EXPECT_EQ(OrvantaManager::deviceId, deviceId);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("orvanta_deviceId", ""), deviceId);
  // The cache in the kept folder applies.
  EXPECT_EQ(OrvantaRemoteConfig::remoteJsonConfig.version.value_or(""), LoopbackPublisher::kVersion);
  ExpectTheFirstPingAfter20Seconds();
}

}  // namespace
}  // namespace PlayTest
