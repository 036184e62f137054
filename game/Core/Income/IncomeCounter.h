#pragma once
// How fast the player earns: main money added and rewarded adverts ended per time window, and the
// average per window since the run began, for the leaderboard's simulated players.
#include <cstdint>
#include <map>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/dotnet/DateTime.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::Income {

class IncomeCounter : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  enum class TimeType { QuarterSecond = 0, HalfSecond = 1, OneSecond = 2, OneMinute = 3, FiveMinute = 4 };

  struct CalculateValuePart {
    uint64_t calculatedCount = 0;
    uint64_t valueOnStartRecord = 0;
    float timeInSeconds = 0.0f;
    Engine::DateTime nextTimeToCalculate;
    uint64_t lastCalculatedValue = 0;
    uint64_t avarageCalculatedValue = 0;

    // Closes the window when it is due; true when it did.
    bool TryCalculate(uint64_t currentValue, Engine::DateTime now);
  };

  static constexpr float quarterSecondValue = 0.25f;
  static constexpr float halfSecondValue = 0.5f;
  static constexpr float secondValue = 1.0f;
  static constexpr float minuteValue = 60.0f;
  // The leaderboard's bots were tuned on a one-minute window under this name.
  static constexpr float fiveMinuteValue = 60.0f;

  std::map<TimeType, float> timeTypeValues;
  std::map<TimeType, CalculateValuePart> incomeToCalculate;
  std::map<TimeType, CalculateValuePart> rvToCalculate;
  uint64_t allCollectedMoney = 0;
  uint64_t allShowedRV = 0;

  Engine::Event<TimeType, const CalculateValuePart&> OnIncomeCalculated;
  Engine::Event<TimeType, const CalculateValuePart&> OnRVCalculated;

  ~IncomeCounter() override;
  void OnServiceCreated() override;

  float GetTimeTypeValue(TimeType timeType) const;
  uint64_t GetAllIncomePerLastTime(TimeType timeType) const;
  uint64_t GetAvarageIncomeLastTime(TimeType timeType) const;
  uint64_t GetAllRVPerLastTime(TimeType timeType) const;
  uint64_t GetAvarageRVLastTime(TimeType timeType) const;

 private:
  Engine::Routine Measure();
  void Unsubscribe();
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  Engine::SubscriptionId added_ = 0, rewarded_ = 0;
  Engine::RoutineHandle routine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core::Income
