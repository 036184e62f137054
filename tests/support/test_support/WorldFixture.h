#pragma once
// A fresh world per test: fixed frame step, fixed seed, frozen clocks at a known date, the phone
// online, and a capture of everything logged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/net/Http.h"

namespace TestSupport {

// 2026-01-01T00:00:00Z
inline constexpr int64_t kTestStartUtcTicks = Engine::kUnixEpochTicks + 1'767'225'600LL * Engine::kTicksPerSecond;

inline Engine::WorldSettings TestWorldSettings() {
  Engine::WorldSettings s;
  s.frameStep = 1.0 / 60.0;
  s.seed = 12345;
  s.utcStartTicks = kTestStartUtcTicks;
  s.freezeClocks = false;
  return s;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = Engine::PlayerPrefs::UseMemoryStore();
    SetPhoneOnline();
    NewWorld();
  }
  void TearDown() override {
    world.reset();
    Engine::PlayerPrefs::Reset();
    SetPhoneOnline();
  }
  // The phone's reachability is the process's: whatever a test set it to, the next starts online,
  // as a process does.
  static void SetPhoneOnline() {
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Replaces the world by a fresh one; the preference store survives, as on a phone between runs.
  void NewWorld(Engine::WorldSettings settings = TestWorldSettings()) {
    world.reset();
    world = std::make_unique<Engine::World>(settings);
  }

  void Step(int frames = 1) { world->AdvanceFrames(frames); }
  void Advance(double seconds) { world->Advance(seconds); }
  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    return world->RunUntil(predicate, maxSeconds);
  }

  Engine::LogCapture log;
  std::shared_ptr<Engine::MemoryPreferenceStore> store;
  std::unique_ptr<Engine::World> world;
};

}  // namespace TestSupport
