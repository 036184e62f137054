#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

namespace {

using namespace OrvantaSpace;
using Engine::Net::LoopbackServer;
using Reply = LoopbackServer::Reply;

class Host : public Engine::Behaviour {};

constexpr const char* kEmbedded = R"({"game_config":{"CameraData":"embedded"},"ad_config":{"after_start":11}})";
constexpr const char* kCached =
    R"({"game_config":{"CameraData":"cached"},"debug":true,"mediation_debugger":true,"gdpr":"TRUE","version":"9",)"
    R"("ad_config":{"additional_time_settings":{"countries":[{"id":"t","countries":["germany"],"after_start":1}]}},)"
    R"("game_settings":{"adjust_level_end_tokens":["1:a"]}})";
constexpr const char* kSecond =
    R"({"game_config":{"CameraData":"fetched"},"version":"7","localization":[{"code":"k","en":"hello"}],)"
    R"("ad_config":{"after_start":22,"additional_time_settings":{"countries":[)"
    R"({"id":"tier1","countries":["germany"],"after_rewarded":99}]}},"game_settings":{"adjust_level_end_tokens":["3:t"]}})";

class RemoteConfigLoading : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataFolder = std::make_unique<TestSupport::DataFolder>("sdk_config");
    OrvantaManager::ResetForNewRun();
    OrvantaManager::SetAppToken("secret-app-token");
    first = [this](const LoopbackServer::Request&) {
      return Reply{200, R"({"country":"Germany","country_code":"DE","gdpr":true,"debug":true,"url":")" +
                            server.BaseUrl() + R"(/second"})"};
    };
    second = [](const LoopbackServer::Request&) { return Reply{200, kSecond}; };
    server.Route(FirstPath("1.0"), [this](const LoopbackServer::Request& r) { return first(r); });
    server.Route(FirstPath("1.2"), [this](const LoopbackServer::Request& r) { return first(r); });
    server.Route("/second", [this](const LoopbackServer::Request& r) { return second(r); });
    ASSERT_TRUE(server.Start());
    previousHost = OrvantaServerManager::host();
    OrvantaServerManager::SetHost(server.BaseUrl());
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Application::SetVersion("1.0");
    Embed("1.0", kEmbedded);
  }
  void TearDown() override {
    for (const char* v : {"1.0", "1.2", "1.3"})
      Engine::Assets::AssetRegistry::Unregister(OrvantaRemoteConfig::ConfigName(OrvantaConfig::gameId, v));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Application::SetVersion(Engine::Application::buildVersion());
    OrvantaServerManager::SetHost(previousHost);
    OrvantaManager::ResetForNewRun();
    dataFolder.reset();
    server.Stop();
    WorldTest::TearDown();
  }

  static std::string FirstPath(const std::string& version) {
    return "/configs/version/" + OrvantaConfig::gameId + "/" + version;
  }
  static void Embed(const std::string& version, const std::string& text) {
    Engine::Assets::AssetRegistry::RegisterText(OrvantaRemoteConfig::ConfigName(OrvantaConfig::gameId, version), text);
  }
  std::string CacheFile(const std::string& version = "1.0") const {
    return OrvantaRemoteConfig::CacheFilePath(OrvantaConfig::gameId, version);
  }

  // Runs the loading routine as a fresh process would, until it raises `initialized`.
  void Load(RemoteConfigQuery query = {}) {
    OrvantaManager::ResetForNewRun();
    if (timeoutSeconds) OrvantaRemoteConfig::requestTimeoutSeconds = *timeoutSeconds;
    NewWorld();
    world->System<Engine::Net::HttpSystem>();
    auto host = Engine::GameObject::Create("[Orvanta]")->AddComponent<Host>();
    host->StartCoroutine(OrvantaRemoteConfig::RemoteConfigRoutine(std::move(query)));
    // The requests run in real time on the network thread.
    for (int frame = 0; frame < 3000 && !OrvantaRemoteConfig::initialized; ++frame) {
      Step();
      if (!OrvantaRemoteConfig::initialized) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(OrvantaRemoteConfig::initialized);
  }

  std::unique_ptr<TestSupport::DataFolder> dataFolder;
  LoopbackServer server;
  std::function<Reply(const LoopbackServer::Request&)> first, second;
  std::string previousHost;
  std::optional<double> timeoutSeconds;
};

TEST_F(RemoteConfigLoading, AFetchAppliesTheSecondAnswerWithTheFirstOnesValuesAndCachesIt) {
  Load();
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "fetched");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 22);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_rewarded, 99);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "tier1");
  EXPECT_EQ(OrvantaRemoteConfig::version, "7");
  EXPECT_EQ(OrvantaRemoteConfig::country, "Germany");
  EXPECT_EQ(OrvantaRemoteConfig::countryCode, "DE");
  EXPECT_TRUE(OrvantaRemoteConfig::gdpr);
  EXPECT_TRUE(OrvantaRemoteConfig::debug);
  ASSERT_EQ(OrvantaRemoteConfig::GetParsedTokens().size(), 1u);
  EXPECT_EQ(OrvantaRemoteConfig::GetParsedTokens()[0].endToken, "t");
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("k"), "hello");
  // Sections the answer left out get their defaults.
  EXPECT_TRUE(OrvantaRemoteConfig::gameInternalSettings.banner_enabled);
  EXPECT_EQ(OrvantaRemoteConfig::adsInternalSettings.appharbr_inter_ad_time_limit, 30);
  EXPECT_EQ(Engine::Files::ReadAllText(CacheFile()).value_or(""), kSecond);

  // The token goes in the first request's Authorization header only: never the second, the
  // address or the log.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer secret-app-token");
  EXPECT_EQ(requests[1].Header("Authorization"), "");
  for (const auto& r : requests) EXPECT_EQ(r.query.find("secret-app-token"), std::string::npos);
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("secret-app-token"), std::string::npos) << e.text;
}

TEST_F(RemoteConfigLoading, TheFirstRequestsQueryValuesArePercentEncoded) {
  Load({"0000-00AB-ff", "id&device_id=other", "com.orvanta.game", "1.0 beta", 1700000000, "Google Play"});
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  const std::string& query = requests[0].query;
  ASSERT_EQ(query.rfind("request_id=", 0), 0u) << query;
  const int requestId = std::stoi(query.substr(11, 9));
  EXPECT_GE(requestId, 100000000);
  EXPECT_LT(requestId, 900000000);
  EXPECT_EQ(query.substr(20),
            "&device_idfa=0000-00AB-ff&device_id=id%26device_id%3Dother&bundle_id=com.orvanta.game"
            "&init_app_ver=1.0%20beta&init_ts=1700000000&install_store=Google%20Play");
}

// Every way the fetch can fail leaves the cached copy in force and the cache file as it was.
TEST_F(RemoteConfigLoading, AFailedFetchKeepsTheCachedCopyAndTheCacheFile) {
  struct Case {
    const char* name;
    std::function<Reply(const LoopbackServer::Request&)> first, second;
    bool offline;
    const char* logged;
  };
  const auto ok1 = first;
  const auto ok2 = second;
  auto reply = [](int status, std::string body, double delay = 0) {
    return [=](const LoopbackServer::Request&) {
      Reply r{status, body};
      r.delaySeconds = delay;
      return r;
    };
  };
  const Case cases[] = {
      {"offline", ok1, ok2, true, "Problem with getting 1st remote config."},
      {"first 500", reply(500, "{}"), ok2, false, "[REMOTECONFIG] 1st remote config error: Error while fetching"},
      {"first garbage", reply(200, "{nope"), ok2, false, "Problem with getting 1st remote config."},
      {"first empty", reply(200, ""), ok2, false, "Problem with getting 1st remote config."},
      {"first without url", reply(200, R"({"country":"Germany"})"), ok2, false, "the answer has no url"},
      {"first too slow", reply(200, "{}", 4.0), ok2, false, "[REMOTECONFIG] 1st remote config error: Error while fetching"},
      {"second 404", ok1, reply(404, "{}"), false, "[REMOTECONFIG] 2nd remote config error: Error while fetching"},
      {"second garbage", ok1, reply(200, "[1,"), false, "Problem with getting 2nd remote config from URL: http://"},
      {"second not an object", ok1, reply(200, "[1]"), false, "Problem with getting 2nd remote config from URL"},
      {"second empty", ok1, reply(200, ""), false, "Problem with getting 2nd remote config from URL"},
  };
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), kCached));
  timeoutSeconds = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    first = c.first;
    second = c.second;
    Engine::Net::Network::SetReachability(c.offline ? Engine::Net::NetworkReachability::NotReachable
                                                    : Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    log.Clear();
    Load();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
    EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "cached");
    EXPECT_EQ(OrvantaRemoteConfig::version, "");
    EXPECT_EQ(OrvantaRemoteConfig::country, "");
    EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
    EXPECT_TRUE(OrvantaRemoteConfig::GetParsedTokens().empty());
    EXPECT_EQ(Engine::Files::ReadAllText(CacheFile()).value_or(""), kCached);
  }
}

// A failed request is logged by its endpoint: the query holds the device's ids and can be long.
TEST_F(RemoteConfigLoading, AFailedRequestLogsItsEndpointNotItsAddress) {
  first = [](const LoopbackServer::Request&) { return Reply{414, "URI Too Long"}; };
  Load({"idfa-in-the-query", "device-in-the-query", "com.orvanta.game", "1.0", 1700000000, "GooglePlay"});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[REMOTECONFIG] 1st remote config error: Error while fetching "
                                                    "remote config from " + server.BaseUrl() + FirstPath("1.0") +
                                                    ": HTTP/1.1 414"));
  for (const auto& e : log.entries()) {
    EXPECT_EQ(e.text.find("request_id="), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("-in-the-query"), std::string::npos) << e.text;
  }

  first = [this](const LoopbackServer::Request&) {
    return Reply{200, R"({"url":")" + server.BaseUrl() + R"(/second?signature=s3cr3t"})"};
  };
  second = [](const LoopbackServer::Request&) { return Reply{500, "{}"}; };
  log.Clear();
  Load();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "from " + server.BaseUrl() + "/second: HTTP/1.1 500"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Problem with getting 2nd remote config from URL: " +
                                                        server.BaseUrl() + "/second"));
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("s3cr3t"), std::string::npos) << e.text;
}

// The parser refuses a lone surrogate escape; one broken text must not cost the whole configuration.
TEST_F(RemoteConfigLoading, ALoneSurrogateInAServedTextIsReadAsAReplacementCharacter) {
  second = [](const LoopbackServer::Request&) {
    return Reply{200, R"({"game_config":{"CameraData":"fetched"},"version":"7","ad_config":{"after_start":22},)"
                      R"("localization":[{"code":"broken","en":"one \ud800 two"},{"code":"smile","en":"\ud83d\ude00"}]})"};
  };
  Load();
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "fetched");
  EXPECT_EQ(OrvantaRemoteConfig::version, "7");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 22);
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("broken"), "one \xEF\xBF\xBD two");
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("smile"), "\xF0\x9F\x98\x80");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "/localization/0/en (text key \"broken\") is read as U+FFFD"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(RemoteConfigLoading, TheCachedCopySetsItsOwnFlagsButNoOverrides) {
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), kCached));
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, "1.0");
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "cached");
  EXPECT_TRUE(OrvantaRemoteConfig::debug);
  EXPECT_TRUE(OrvantaRemoteConfig::mediation_debugger);
  EXPECT_TRUE(OrvantaRemoteConfig::gdpr);
  EXPECT_EQ(OrvantaRemoteConfig::version, "");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(OrvantaRemoteConfig::statusOfAdsTimeConfig, "default");
  EXPECT_TRUE(OrvantaRemoteConfig::GetParsedTokens().empty());
}

// The advert section's own negative timing is refused as a tier's is: the default stays, with a line.
TEST_F(RemoteConfigLoading, ANegativeTimingOfTheAdvertSectionKeepsItsDefault) {
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), R"({"ad_config":{"after_start":-1,"between_interstitial":20}})"));
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, "1.0");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.between_interstitial, 20);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ad_config: after_start -1 is negative; 30 is kept"));
}

TEST_F(RemoteConfigLoading, WithoutAUsableCacheTheEmbeddedCopyOrTheDefaultsApply) {
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, "1.0");
  EXPECT_TRUE(log.Contains("Local GameConfig for version 1.0 not found"));
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "embedded");
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 11);

  OrvantaManager::ResetForNewRun();
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), "{\"game_config\":"));
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, "1.0");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not parse; using the embedded one"));
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "embedded");

  OrvantaManager::ResetForNewRun();
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, "4.0");
  EXPECT_TRUE(log.Contains("Embedded GameConfig for version 4.0 not found"));
  EXPECT_FALSE(OrvantaManager::remoteConfig.CameraData);
  EXPECT_EQ(OrvantaRemoteConfig::adsConfig.after_start, 30);
}

TEST_F(RemoteConfigLoading, TheCacheBelongsToTheInstalledVersion) {
  Engine::Application::SetVersion("1.2");
  Load();
  EXPECT_TRUE(Engine::Files::Exists(CacheFile("1.2")));
  EXPECT_FALSE(Engine::Files::Exists(CacheFile("1.0")));

  // An update to 1.3 without network: no cache for 1.3, so the copy shipped with 1.3.
  Embed("1.3", R"({"game_config":{"CameraData":"embedded 1.3"}})");
  Engine::Application::SetVersion("1.3");
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  log.Clear();
  Load();
  EXPECT_TRUE(log.Contains("Local GameConfig for version 1.3 not found"));
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "embedded 1.3");
}

TEST_F(RemoteConfigLoading, TheTokenIsNotSentToAPlainHttpHost) {
  OrvantaServerManager::SetHost("http://config.example.invalid");
  Load();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "neither HTTPS nor this machine"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Problem with getting 1st remote config."));
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "embedded");
}

}  // namespace

namespace {

TEST_F(RemoteConfigLoading, ACacheThatCannotBeWrittenIsLoggedAndTheFetchStillApplies) {
  // The data folder is a plain file, so nothing can be written below it.
  const std::string blocked = (dataFolder->path() / "not_a_folder").string();
  ASSERT_TRUE(Engine::Files::WriteAllText(blocked, "x"));
  Engine::Files::SetPersistentDataPath(blocked);
  Load();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Save exception: "));
  EXPECT_EQ(RemoteGameConfig::TextOf(OrvantaManager::remoteConfig.CameraData), "fetched");
  EXPECT_EQ(OrvantaRemoteConfig::version, "7");
}

}  // namespace
