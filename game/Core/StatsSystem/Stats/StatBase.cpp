#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::StatsSystem::Stats {

void StatBase::CopyFrom(const StatBase& other) {
  visibleStatValue = other.visibleStatValue;
  minValue = other.minValue;
  statValue = other.statValue;
  maxValue = other.maxValue;
  defaultStatValue = other.defaultStatValue;
  statsType = other.statsType;
  statValueType = other.statValueType;
  ownerType = other.ownerType;
  isInited = other.isInited;
}

void StatBase::Init() {
  if (isInited) return;
  isInited = true;
  statValue = Clamp(statValue);
  RecalculateModifiers();
}

float StatBase::Clamp(float value) const {
  if (value < minValue) return minValue;
  if (value > maxValue) return maxValue;
  return value;
}

void StatBase::RecalculateModifiers() {
  // No modifier kinds exist yet: the value is the clamped default.
  statValue = Clamp(defaultStatValue);
  visibleStatValue = Clamp(defaultStatValue);
  InvokeOnStatUpdate();
}

}  // namespace Core::StatsSystem::Stats
