#pragma once
// A world with the game clock registered as the boot queue does, and a small spend-area catalogue.
#include <memory>
#include <string>

#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace LeaderboardTests {

class LeaderboardTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Boot();
  }
  void TearDown() override {
    CloseGame();
    WorldTest::TearDown();
  }
  void Boot() {
    Orvanta::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    Infrastructure::Services::UserTimeTracker::workTimers.clear();
    OrvantaSpace::OrvantaManager::initialized = true;
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    internet = std::make_unique<Infrastructure::Services::InternetStatus>();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    areas = std::make_unique<Core::Businesses::AllSpendAreaData>();
    Infrastructure::Services::Service::Register(internet.get());
    Infrastructure::Services::Service::Register(tracker.get());
    Infrastructure::Services::Service::Register(areas.get());
  }
  void CloseGame() {
    areaData.clear();
    areas.reset();
    tracker.reset();
    internet.reset();
    locator.reset();
  }
  // Closes the game, lets `awaySeconds` of UTC time pass and starts it again.
  void Reopen(double awaySeconds) {
    const int64_t utc = world->clock().UtcNowTicks();
    CloseGame();
    NewWorld();
    world->clock().SetUtcNowTicks(utc + static_cast<int64_t>(awaySeconds * Engine::TicksPerSecond));
    Boot();
  }

  Core::Businesses::SpendAreaData* AddArea(const std::string& id, uint64_t cost) {
    auto data = std::make_unique<Core::Businesses::SpendAreaData>();
    data->uniqueID = id;
    data->openCost = cost;
    areas->allSpendAreaDataMap[id] = Engine::Ptr<Core::Businesses::SpendAreaData>(data.get());
    areaData.push_back(std::move(data));
    return areaData.back().get();
  }
  static void SaveArea(const std::string& id, bool isEnabled, uint64_t spent) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save(id, Core::Businesses::SpendArea::SaveData{isEnabled, spent});
  }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::InternetStatus> internet;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<Core::Businesses::AllSpendAreaData> areas;
  std::vector<std::unique_ptr<Core::Businesses::SpendAreaData>> areaData;
};

}  // namespace LeaderboardTests
