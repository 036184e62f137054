// The offline-time tracker against a publisher served from this machine: windows of time without
// the server are summed in slices of at least 10 s and reported once it answers again.
#include <atomic>
#include <chrono>
#include <thread>

#include "SdkFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/net/LoopbackServer.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaOfflineManager.h"

namespace SdkCore {

using Engine::Net::LoopbackServer;
using Engine::Net::Network;
using Engine::Net::NetworkReachability;
using OrvantaSpace::OrvantaOfflineManager;
using OrvantaSpace::OrvantaServerManager;

TEST(AdjustTimeForAnalytics, RoundsToWholeSecondsWithHalvesToTheEvenNeighbour) {
  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{12.5, "12"}, Case{13.5, "14"}, Case{0.5, "0"}, Case{1.5, "2"}, Case{20.2, "20"},
                        Case{20.7, "21"}, Case{10.0, "10"}}) {
    EXPECT_EQ(OrvantaOfflineManager::AdjustTimeForAnalytics(c.seconds), c.text) << c.seconds;
  }
}

class OfflineTime : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    server.Route("/info", [this](const LoopbackServer::Request& request) {
      if (request.Header("Authorization") != std::string("Bearer ") + kToken) return LoopbackServer::Reply{401, "{}"};
      if (garbage) return LoopbackServer::Reply{200, "<html>"};
      return LoopbackServer::Reply{200, R"({"ts_int":1767225600})"};
    });
    ASSERT_TRUE(server.Start());
    previousHost = OrvantaServerManager::host();
    OrvantaServerManager::SetHost(server.BaseUrl());
    // The shipped switch turns the tracker on at start-up.
    Engine::Assets::AssetRegistry::RegisterText(ConfigName(), R"({"internals":{"offline_time_enabled":true}})");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OrvantaOfflineManager::tracking());
  }
  void TearDown() override {
    Engine::Assets::AssetRegistry::Unregister(ConfigName());
    OrvantaServerManager::SetHost(previousHost);
    SdkTest::TearDown();
    server.Stop();
  }
  static std::string ConfigName() {
    return OrvantaSpace::OrvantaRemoteConfig::ConfigName(OrvantaConfig::gameId, Engine::Application::version());
  }
  static void Reachable(bool reachable) {
    Network::SetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable);
  }
  // Plays on for that many seconds; an answer on its way from the server is waited for in real
  // time, as a phone's frames would go on meanwhile.
  void Play(double seconds) {
    const double until = world->time().unscaledTime + seconds;
    while (world->time().unscaledTime < until) {
      if (Engine::Net::HttpClient::Instance().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }
  size_t InfoRequests() const { return server.Requests().size(); }
  float Stored() const { return store->GetFloat(OrvantaOfflineManager::kOfflineTimeKey, 0.0f); }

  std::atomic<bool> garbage{false};
  LoopbackServer server;
  std::string previousHost;
};

TEST_F(OfflineTime, TwentyFiveSecondsWithoutTheServerAreReportedOnceItAnswers) {
  Play(25.0);
  // Slices of at least 10 s: the window opened on the first pass, two slices are in.
  EXPECT_NEAR(Stored(), 20.0f, 2.5f);
  EXPECT_TRUE(Contexts("offline_time").empty());
  const std::string expected = OrvantaOfflineManager::AdjustTimeForAnalytics(Stored());
  Reachable(true);
  Play(2.0);
  ASSERT_EQ(Contexts("offline_time"), std::vector<std::string>{expected});
  const auto events = PublisherPlugin::EventsNamed("offline_time");
  EXPECT_NE(events[0].json.find("\"level\":0,\"stage\":0,"), std::string::npos) << events[0].json;
  EXPECT_EQ(Stored(), 0.0f);
  EXPECT_EQ(OrvantaOfflineManager::_startTime, 0.0f);
  EXPECT_FALSE(OrvantaOfflineManager::_isServerOffline);
  // Each pass carried the bearer token.
  ASSERT_GE(InfoRequests(), 1u);
  EXPECT_EQ(server.Requests().back().Header("Authorization"), std::string("Bearer ") + kToken);
}

TEST_F(OfflineTime, AStoredSumIsReportedRoundedAndAZeroSumSendsNothing) {
  struct Case {
    float stored;
    std::vector<std::string> sent;
  };
  Reachable(true);
  for (const Case& c : {Case{12.5f, {"12"}}, Case{13.5f, {"14"}}, Case{0.0f, {}}}) {
    SCOPED_TRACE(c.stored);
    PublisherPlugin::Reset();
    store->SetFloat(OrvantaOfflineManager::kOfflineTimeKey, c.stored);
    Play(1.5);
    EXPECT_EQ(Contexts("offline_time"), c.sent);
    EXPECT_EQ(Stored(), 0.0f);
  }
}

TEST_F(OfflineTime, AShortOutageAddsNothingAndTheTimeOnlineIsNotCounted) {
  Play(5.0);
  EXPECT_NE(OrvantaOfflineManager::_startTime, 0.0f) << "the outage opened a window";
  Reachable(true);
  Play(100.0);
  EXPECT_EQ(OrvantaOfflineManager::_startTime, 0.0f);
  EXPECT_EQ(Stored(), 0.0f);
  EXPECT_TRUE(Contexts("offline_time").empty());
  Reachable(false);
  Play(1.5);
  // A new window, not one reaching back over the 100 s online.
  EXPECT_NEAR(OrvantaOfflineManager::_startTime, world->time().unscaledTime, 1.5);
  Play(11.0);
  EXPECT_NEAR(Stored(), 10.0f, 1.5f);
}

TEST_F(OfflineTime, PassesFollowOneSecondAfterEachAnswer) {
  Reachable(true);
  const size_t before = InfoRequests();
  Play(10.0);
  const size_t passes = InfoRequests() - before;
  EXPECT_GE(passes, 8u);
  EXPECT_LE(passes, 10u);
}

TEST_F(OfflineTime, DisablingTheSdkObjectEndsTheTracking) {
  Reachable(true);
  Play(3.0);
  OrvantaManager::instance->SetEnabled(false);
  EXPECT_FALSE(OrvantaOfflineManager::tracking());
  Play(1.5);
  const size_t requests = InfoRequests();
  Play(5.0);
  EXPECT_EQ(InfoRequests(), requests);
  // An outage now is not tracked.
  Reachable(false);
  Play(15.0);
  EXPECT_EQ(Stored(), 0.0f);
}

// The loop ends with a pass that fails; the unreported sum stays for a later run.
TEST_F(OfflineTime, AFailingPassEndsTheLoopAndKeepsTheSum) {
  store->SetFloat(OrvantaOfflineManager::kOfflineTimeKey, 12.5f);
  PublisherPlugin::SetAnswer("SendEvent", Engine::Devices::NativeAnswer::Fail());
  Reachable(true);
  Play(1.5);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "offline time tracking stopped"));
  const size_t requests = InfoRequests();
  Play(5.0);
  EXPECT_EQ(InfoRequests(), requests);
  EXPECT_EQ(Stored(), 12.5f);
}

TEST_F(OfflineTime, AnUnreadableAnswerCountsAsUnreachableAndIsLogged) {
  garbage = true;
  Reachable(true);
  Play(12.5);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error parsing server response: "));
  EXPECT_NEAR(Stored(), 10.0f, 1.5f);
}

TEST_F(OfflineTime, WithoutTheSwitchNothingIsTracked) {
  Restart();
  Engine::Assets::AssetRegistry::Unregister(ConfigName());
  ASSERT_TRUE(Start());
  EXPECT_FALSE(OrvantaOfflineManager::tracking());
  Reachable(true);
  const size_t requests = InfoRequests();
  Play(3.0);
  EXPECT_EQ(InfoRequests(), requests);
}

}  // namespace SdkCore
