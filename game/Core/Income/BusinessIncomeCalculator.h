#pragma once
// Accrues idle income: every calculateDelayInSeconds each completed business gains its hourly
// income for that share of an hour, one business per frame, and the offline minutes once at start.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"

namespace Infrastructure::Services {
class GlobalData;
class UserTimeTracker;
}  // namespace Infrastructure::Services

namespace Core::Income {

class BusinessIncomeCalculator {
 public:
  Engine::Event<> OnIncomeValueChanged;
  Engine::Event<BusinessIncomeProgressData*> OnIncomeReachedMaxValue;
  float calculateDelayInSeconds = 10.0f;
  std::vector<Engine::Ptr<::Core::Businesses::BusinessData>> businessesData;
  std::unordered_map<LocationKey, BusinessIncomeProgressData*> progressDataByKey;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
  Engine::RoutineHandle calculateRoutine;

  BusinessIncomeCalculator(std::vector<Engine::Ptr<::Core::Businesses::BusinessData>> businesses,
                           std::vector<BusinessIncomeProgressData>& records, float delay);
  ~BusinessIncomeCalculator();

  // Minutes the game was closed; nothing for an offline time of zero or less (a clock that went back).
  void CalculateOfflineIncome();
  void StartCalculateRuntime();
  void StopCalculateRuntime();
  void CalculateIncomeValuePerMinutes(const ::Core::Businesses::BusinessData& businessData, float minutes);
  bool IsBusinessUnlocked(LocationKey key) const;
  static float GetIncomePerMinutes(uint64_t incomePerHour, float minutes) {
    return static_cast<float>(incomePerHour) / 60.0f * minutes;
  }
  float GetMinutesOnTick() const { return calculateDelayInSeconds / 60.0f; }

  // The row at the record's level; the last row for a level beyond the table; none without rows.
  static const BusinessIncomeUpgradeData* RowOf(const ::Core::Businesses::BusinessData& business, int level);

 private:
  Engine::Routine CalculateIncomeRoutine(std::shared_ptr<bool> alive);
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::Income
