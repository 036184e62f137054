#pragma once
// A completed business's passive income in the city: money into a pile beside its building at
// the pace of its stats while the city is loaded, and what it earned meanwhile when the city loads
// again, up to the pile's maximum.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Core::StatsSystem::Stats::StatsHolders {
class BusinessIncomeStatsHolder;
}
namespace Infrastructure::Services {
class UserTimeTracker;
}

namespace Core::Income {

class IncomeHolder;

class BusinessIncomeProvider : public Engine::Behaviour {
 public:
  struct SaveData {
    int64_t outTime = std::numeric_limits<int64_t>::max();
    uint64_t moneyCountInHolder = 0;
    ENGINE_JSON_FIELDS(SaveData, outTime, moneyCountInHolder)
  };

  std::string uniqueID = "CityBusinessIncome";
  LocationKey locationKey = LocationKey::None;
  Engine::Ptr<IncomeHolder> incomeHolder;
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder> statsRef;
  Engine::Vector2 randomDelayFromStart{10.0f, 20.0f};

  Engine::Ptr<::Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder> stats;
  SaveData saveData;
  Engine::RoutineHandle spawnRoutine;
  Engine::RoutineHandle saveRoutine;

  void AddIncome(uint64_t income);
  void AddIncomeImmediately(uint64_t income);
  bool IsInitialized() const { return static_cast<bool>(stats); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  uint64_t Capped(uint64_t income) const;
  Engine::Vector3 SpawnPoint() const;
  void AddOfflineIncome();
  void Save();
  Engine::Routine SpawnRoutine();
  Engine::Routine SaveRoutine();

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
};

}  // namespace Core::Income
