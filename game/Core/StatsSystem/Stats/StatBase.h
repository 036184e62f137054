#pragma once
// One numeric stat of a character or business: its value is recomputed from the default by the
// active modifiers in list order and clamped into [minValue, maxValue]; the list is saved under
// the stat's uniqueId. Screens read StatValue; holders combine it with their own defaults.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"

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

class ModifierBase;
class ITimeModifier;

struct ModifierSaveData {
  std::string uniqueID;
  std::string saveJson;
  ENGINE_JSON_FIELDS(ModifierSaveData, uniqueID, saveJson)
};
struct StatSaveData {
  std::vector<ModifierSaveData> modifierData;
  ENGINE_JSON_FIELDS(StatSaveData, modifierData)
};

class StatBase : public Engine::DataAsset {
 public:
  using ModifierList = std::vector<std::shared_ptr<ModifierBase>>;

  float minValue = 0.0f;
  float statValue = 1.0f;
  float maxValue = 2.0f;
  float defaultStatValue = 0.0f;
  StatsType statsType = StatsType::None;
  StatValueType statValueType = StatValueType::Value;
  OwnerType ownerType = OwnerType::None;
  // Shared, not copied, by CopyFrom: a preview stat reads the live list.
  std::shared_ptr<ModifierList> activeModifiers = std::make_shared<ModifierList>();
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

  // The editor leaving play mode: back to the uninitialised default.
  virtual void PlayModeStateChanged(bool exitingPlayMode);
  virtual void CopyFrom(const StatBase& other);
  // Once only: clamps the authored value, loads the saved modifiers and recalculates.
  virtual void Init();
  // Adds a private copy of the modifier; ignored before Init.
  virtual void AddModifier(const ModifierBase* modifier, bool isNeedSave);
  // Removes the first active entry equal to the modifier; ignored before Init.
  virtual void RemoveModifier(const ModifierBase* modifier);
  virtual void SetUniqueId(const std::string& id) { uniqueId = id; }
  virtual void RecalculateModifiers();

  bool HasModifier(const ModifierBase* modifier) const;
  bool TryGetModifier(const ModifierBase* modifier, ModifierBase*& result) const;
  // The running time entry with the least time left (the first on a tie), or none.
  ITimeModifier* GetMinTimeModifier() const;
  void InvokeOnStatUpdate() { OnStatUpdate.Invoke(this); }

 private:
  float Clamp(float value) const;
  void LoadModifiers();
  void Save();
  void Unsubscribe(ITimeModifier* modifier);
  void Modifier_OnModifierTimeChange(ITimeModifier* modifier, int seconds);
  void Modifier_OnModifierTimeEnd(ITimeModifier* modifier);
};

}  // namespace Core::StatsSystem::Stats
