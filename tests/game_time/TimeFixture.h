#pragma once
// A world with the clock's two services registered the way the boot queue does, offline unless a
// test goes online, and the SDK's start-up flag under the test's control.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/net/Http.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace GameTimeTests {

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Net::Network;
using Engine::Net::NetworkReachability;
using Infrastructure::Services::InternetStatus;
using Infrastructure::Services::NetworkStatus;
using Infrastructure::Services::UserTimeTracker;

class TimeTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetStatics();
    Network::SetReachability(NetworkReachability::NotReachable);
  }
  void TearDown() override {
    CloseGame();
    ResetStatics();
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    OrvantaSpace::OrvantaServerManager::SetHost(savedHost);
    WorldTest::TearDown();
  }
  static void ResetStatics() {
    Orvanta::ResetForNewRun();
    InternetStatus::ResetForNewRun();
    UserTimeTracker::workTimers.clear();
  }

  // Registers InternetStatus, then the clock; the SDK reports itself ready unless told otherwise.
  void Boot(bool sdkReady = true) {
    OrvantaSpace::OrvantaManager::initialized = sdkReady;
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    internet = std::make_unique<InternetStatus>();
    tracker = std::make_unique<UserTimeTracker>();
    Infrastructure::Services::Service::Register(internet.get());
    Infrastructure::Services::Service::Register(tracker.get());
  }
  void CloseGame() {
    tracker.reset();
    internet.reset();
    locator.reset();
  }
  // Closes the game, lets `awaySeconds` of UTC time pass, and boots again.
  void Reopen(double awaySeconds) {
    int64_t utc = world->clock().UtcNowTicks();
    CloseGame();
    ResetStatics();
    NewWorld();
    world->clock().SetUtcNowTicks(utc + static_cast<int64_t>(awaySeconds * Engine::TicksPerSecond));
    Boot();
  }

  Engine::Component* MakeOwner(const char* name = "owner") {
    return world->CreateGameObject(name)->AddComponent<Engine::Behaviour>().get();
  }
  // Frames one at a time with a short real pause between them, so that answers from the loopback
  // server (which arrive in real time) can come in; gives up after `wallSeconds`.
  bool StepUntil(const std::function<bool()>& predicate, double wallSeconds = 3.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!predicate()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  DateTime DeviceNow() { return DateTime(world->clock().UtcNowTicks()); }

  std::string savedHost = OrvantaSpace::OrvantaServerManager::host();
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<InternetStatus> internet;
  std::unique_ptr<UserTimeTracker> tracker;
};

}  // namespace GameTimeTests
