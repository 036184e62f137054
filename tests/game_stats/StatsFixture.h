/*
 * Gives every stat test a freshly booted, offline game and owns all that the test creates. Stats
 * last only until the game is closed, while modifier assets live as long as the fixture, so after
 * Reopen modifier pointers still hold but stat pointers do not. Factories return raw pointers into
 * lists of unique_ptrs, which stay valid as the lists grow.
 */
#pragma once
// A world with the game clock and the modifier list registered as the boot queue does, and small
// factories for stats and modifiers. Reopen closes the game and boots again on the same store.
#include <memory>
#include <string>
#include <vector>

#include "engine/dotnet/DateTime.h"
#include "engine/net/Http.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/OfflineTimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace GameStatsTests {

using namespace Core::StatsSystem::Stats;
using Core::StatsSystem::AllModifiersData;
using Engine::DateTime;
using Engine::TimeSpan;
using Infrastructure::Services::InternetStatus;
using Infrastructure::Services::UserTimeTracker;

class StatsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetStatics();
    // Set before Boot, so the services created there start with no connection.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    Boot();
  }
  void TearDown() override {
    CloseGame();
    ResetStatics();
    // Reachability is global, so it is put back for tests that run after this one.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    WorldTest::TearDown();
  }
  static void ResetStatics() {
    Orvanta::ResetForNewRun();
    InternetStatus::ResetForNewRun();
    UserTimeTracker::workTimers.clear();
  }
  // The locator has to exist before the Register calls. On a reopen the asset list is filled again
  // from modifiers, so saved ids can be resolved by stats made afterwards.
  void Boot() {
    OrvantaSpace::OrvantaManager::initialized = true;
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    internet = std::make_unique<InternetStatus>();
    tracker = std::make_unique<UserTimeTracker>();
    all = std::make_unique<AllModifiersData>();
    for (auto& m : modifiers) all->allModifiers.push_back(m.get());
    Infrastructure::Services::Service::Register(internet.get());
    Infrastructure::Services::Service::Register(tracker.get());
    Infrastructure::Services::Service::Register(all.get());
  }
  // Takes things down in the reverse order of Boot, with stats first and the locator last. The
  // modifiers list is left alone.
  void CloseGame() {
    stats.clear();
    all.reset();
    tracker.reset();
    internet.reset();
    locator.reset();
  }
  // Closes the game, lets `awaySeconds` pass on the device clock and boots again; the modifier
  // assets stay (they are part of the build), the stats are made anew by the caller.
  void Reopen(double awaySeconds) {
    // Read before NewWorld replaces the clock. Reopen(5) then starts the new clock at this time
    // plus 5 * TicksPerSecond ticks.
    const int64_t utc = world->clock().UtcNowTicks();
    CloseGame();
    ResetStatics();
    NewWorld();
    world->clock().SetUtcNowTicks(utc + static_cast<int64_t>(awaySeconds * Engine::TicksPerSecond));
    Boot();
  }

  StatBase* MakeStat(float defaultValue = 1.0f, float min = 0.0f, float max = 100.0f, const std::string& id = "stat",
                     bool init = true) {
    auto stat = std::make_unique<StatBase>(defaultValue, min, max);
    stat->SetUniqueId(id);
    // Comes after SetUniqueId, because Init loads the save stored under that id.
    if (init) stat->Init();
    stats.push_back(std::move(stat));
    return stats.back().get();
  }
  template <class M = FloatModifier>
  M* MakeModifier(const std::string& id, float value, ModifierValueType type = ModifierValueType::Value) {
    auto m = std::make_unique<M>();
    m->uniqueID = id;
    m->Construct(value, type);
    M* raw = m.get();
    // Assets made while the game is closed are not lost: they wait in modifiers until Boot lists
    // them.
    if (all) all->allModifiers.push_back(raw);
    modifiers.push_back(std::move(m));
    return raw;
  }
  // The duration is set on the asset, so it must be in place before AddModifier copies it.
  template <class M>
  M* MakeTimed(const std::string& id, int seconds, float value = 1.0f) {
    M* m = MakeModifier<M>(id, value);
    m->timeSettings.modifierWorkTimeInSeconds = seconds;
    return m;
  }
  // Returns null when the entry is not a timer; the index must lie within the list.
  static ITimeModifier* Timed(StatBase* stat, size_t i) { return dynamic_cast<ITimeModifier*>((*stat->activeModifiers)[i].get()); }
  DateTime Now() const { return tracker->CurrentDateTime(); }
  // The fallback text separates a key that was never written from one that holds an empty string.
  std::string Saved(const std::string& key) const { return store->GetString(key, "<none>"); }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<InternetStatus> internet;
  std::unique_ptr<UserTimeTracker> tracker;
  std::unique_ptr<AllModifiersData> all;
  std::vector<std::unique_ptr<ModifierBase>> modifiers;
  std::vector<std::unique_ptr<StatBase>> stats;
};

}  // namespace GameStatsTests
