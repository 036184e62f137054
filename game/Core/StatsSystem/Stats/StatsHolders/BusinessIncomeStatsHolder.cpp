#include "game/Core/StatsSystem/Stats/StatsHolders/BusinessIncomeStatsHolder.h"

#include <algorithm>

#include "engine/dotnet/Numeric.h"

namespace Core::StatsSystem::Stats::StatsHolders {

void BusinessIncomeStatsHolder::Init() {
  InitStat(passiveIncomeCooldownStat.get(), "PassiveIncomeCooldown");
  InitStat(passiveIncomeMaxValueStat.get(), "PassiveIncomeMaxValue");
  InitStat(passiveIncomePerTickStat.get(), "PassiveIncomePerTick");
}

// The conversions saturate: a not-a-number product gives 0, one out of range the nearest limit
// (an unsigned amount never wraps below 0 or past 64 bits).
int BusinessIncomeStatsHolder::PassiveIncomeCooldown() const {
  const float d = static_cast<float>(defaultPassiveIncomeCooldown);
  const float value = d - (Value(passiveIncomeCooldownStat) - 1.0f) * d;
  // A stat beyond twice as fast would give a negative wait; the fastest is no wait at all.
  return std::max(Engine::Numeric::TruncateToInt32(value), 0);
}

uint64_t BusinessIncomeStatsHolder::PassiveIncomeMaxValue() const {
  const float value = Value(passiveIncomeMaxValueStat) * static_cast<float>(defaultPassiveIncomeMaxValue);
  return Engine::Numeric::TruncateToUInt64(value);
}

uint64_t BusinessIncomeStatsHolder::PassiveIncomePerTickValue() const {
  const float value = Value(passiveIncomePerTickStat) * static_cast<float>(defaultPassiveIncomePerTick);
  return Engine::Numeric::TruncateToUInt64(value);
}

}  // namespace Core::StatsSystem::Stats::StatsHolders
