#pragma once
// One numeric stat of a character or business: its value is recomputed from the default by the
// active modifiers and clamped into [minValue, maxValue]. Screens read StatValue; holders combine
// it with their own defaults.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace Core::StatsSystem::Stats {

enum class ModifierValueType { Value = 0, PercentFromDefault = 1, PercentFromCurrent = 2, Multiply = 3 };
enum class StatsType {
  None = 0,
  PlayerMoveSpeed = 1,
  AssistantMoveSpeed = 2,
  PlayerIncomeBoost = 10,
  AssistantIncomeBoost = 11,
  ManagerIncomeBoost = 12,
  PlayerItemCapacity = 20,
  PlayerInteractionSpeed = 30,
  AssistantInteractionSpeed = 31,
  PassiveIncomeCooldown = 40,
  PassiveIncomeMaxCount = 41,
  PassiveIncomePerTick = 42,
  RewardedBoost = 50,
  GlobalPlayerIncome = 60,
};
enum class StatValueType { Value = 0, Percent = 1 };
enum class OwnerType { None = 0, Player = 1, Assistant = 2, Manager = 3 };

class StatBase : public Engine::DataAsset {
 public:
  float minValue = 0.0f;
  float statValue = 1.0f;
  float maxValue = 2.0f;
  float defaultStatValue = 0.0f;
  StatsType statsType = StatsType::None;
  StatValueType statValueType = StatValueType::Value;
  OwnerType ownerType = OwnerType::None;
  bool isInited = false;
  float visibleStatValue = 1.0f;
  std::string uniqueId;

  // Raised with the stat after every recalculation.
  Engine::Event<StatBase*> OnStatUpdate;

  StatBase() = default;
  StatBase(float defaultValue, float min, float max) : minValue(min), maxValue(max), defaultStatValue(defaultValue) {}

  // Before Init the default stands for the value.
  float StatValue() const { return isInited ? statValue : defaultStatValue; }
  float VisibleStatValue() const { return isInited ? visibleStatValue : defaultStatValue; }
  bool IsDefaultValue() const { return StatValue() == defaultStatValue; }
  StatsType GetStatsType() const { return statsType; }
  StatValueType GetStatValueType() const { return statValueType; }
  OwnerType GetOwnerType() const { return ownerType; }

  virtual void CopyFrom(const StatBase& other);
  // Once only: clamps the authored value and recalculates.
  virtual void Init();
  virtual void SetUniqueId(const std::string& id) { uniqueId = id; }
  virtual void RecalculateModifiers();
  void InvokeOnStatUpdate() { OnStatUpdate.Invoke(this); }

 private:
  float Clamp(float value) const;
};

}  // namespace Core::StatsSystem::Stats
