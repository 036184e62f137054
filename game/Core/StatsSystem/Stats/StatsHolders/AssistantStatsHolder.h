/*
 * Pairs each assistant value with a default and a stat, and multiplies the two whenever the value
 * is asked for, so a modifier shows at the next read without any cached result to refresh. Init
 * has to run before modifiers are added, since an uninitialised stat ignores them and reads as its
 * default.
 */
#pragma once
// An assistant's stats: walking speed, income factor and interaction speed.
#include <memory>

#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/StatsHolderBase.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class AssistantStatsHolder : public StatsHolderBase,
                             public ::Core::Characters::IMoveSpeedStatValue,
                             public ::Core::Characters::IIncomeMultiplierStatValue,
                             public ::Core::Characters::IInteractionSpeedStatValue {
 public:
  // The arguments are default, minimum and maximum: a factor of 1 changes nothing, and modifiers
  // can move it only between 0 and 100.
  std::shared_ptr<StatBase> moveSpeedStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  float defaultMoveSpeed = 1.0f;
  std::shared_ptr<StatBase> incomeMultiplierStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultIncomeMultiplier = 1;
  std::shared_ptr<StatBase> interactionSpeedStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultInteractionSpeedMultiplier = 1;

  void Init() override {
    InitStat(moveSpeedStat.get(), "MoveSpeedStat");
    InitStat(incomeMultiplierStat.get(), "IncomeMultiplierStat");
    InitStat(interactionSpeedStat.get(), "InteractionSpeedStat");
  }

  float MoveSpeed() const override { return defaultMoveSpeed * Value(moveSpeedStat); }
  StatBase* MoveSpeedStat() const override { return moveSpeedStat.get(); }
  // The default is a whole number, so fractions come from the stat: a default of 2 and a stat of
  // 1.5 give 3.
  float IncomeMultiplier() const override { return Value(incomeMultiplierStat) * static_cast<float>(defaultIncomeMultiplier); }
  StatBase* IncomeMultiplierStat() const { return incomeMultiplierStat.get(); }
  float InteractionSpeedMultiplier() const override {
    return Value(interactionSpeedStat) * static_cast<float>(defaultInteractionSpeedMultiplier);
  }
  StatBase* InteractionSpeedStat() const { return interactionSpeedStat.get(); }
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
