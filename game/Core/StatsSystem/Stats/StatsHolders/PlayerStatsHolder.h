/*
 * Computes the player's values on demand from an authored default and a stat, so a modifier counts
 * from the next read on. Speed, interaction speed and the income factors are products, while the
 * carry slots are a sum. The input threshold, the acceleration curve and the turn time have no
 * stat behind them, so modifiers cannot change them. Init has to run before modifiers are added to
 * the stats.
 */
#pragma once
// The player's stats asset, loaded by the hero: speed with its dead zone and acceleration curve,
// turn time, carry slots and the income factors. Each value combines its default with its stat.
#include <memory>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "game/Core/Characters/Stats/ICarryingSlotCountStatValue.h"
#include "game/Core/Characters/Stats/IGlobalIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IPlayerMoveSpeedStatValue.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IRotateTimeStatValue.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/StatsHolderBase.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class PlayerStatsHolder : public StatsHolderBase,
                          public ::Core::Characters::IPlayerMoveSpeedStatValue,
                          public ::Core::Characters::IRotateTimeStatValue,
                          public ::Core::Characters::ICarryingSlotCountStatValue,
                          public ::Core::Characters::IIncomeMultiplierStatValue,
                          public ::Core::Characters::IGlobalIncomeMultiplierStatValue,
                          public ::Core::Characters::IInteractionSpeedStatValue,
                          public ::Core::Characters::IRVIncomeMultiplierStatValue {
 public:
  // Stats start at the neutral value of their combination: factors at 1, the slot bonus at 0.
  std::shared_ptr<StatBase> moveSpeedStat = std::make_shared<StatBase>(1.0f, 0.0f, 10.0f);
  float defaultMoveSpeed = 1.0f;
  // Added to the default, not multiplied, hence the start at 0. The minimum of 0 means that
  // modifiers can add slots but not take away the default ones.
  std::shared_ptr<StatBase> carryingSlotCountStat = std::make_shared<StatBase>(0.0f, 0.0f, 100.0f);
  float defaultCarryingSlotCount = 3.0f;
  std::shared_ptr<StatBase> incomeMultiplierStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultIncomeMultiplier = 1;
  std::shared_ptr<StatBase> globalIncomeMultiplierStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultGlobalIncomeMultiplier = 1;
  std::shared_ptr<StatBase> interactionSpeedStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultInteractionSpeedMultiplier = 1;
  std::shared_ptr<StatBase> rvIncomeMultiplierStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  int defaultRVIncomeMultiplier = 1;
  float minInput = 0.05f;
  // Full speed at every stick length unless authored otherwise.
  Engine::AnimationCurve accelerationCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  float rotateTime = 0.15f;

  // Names each stat after the holder and initialises them in this order.
  void Init() override;

  // A default of 4 with the stat at 1.5 gives 6. The stat stops at 10, so the speed stays within
  // ten times the default.
  float MoveSpeed() const override { return defaultMoveSpeed * Value(moveSpeedStat); }
  StatBase* MoveSpeedStat() const override { return moveSpeedStat.get(); }
  float MinInput() const override { return minInput; }
  // Returned by reference: the curve belongs to the holder, which must outlive its use.
  const Engine::AnimationCurve& AccelerationCurve() const override { return accelerationCurve; }
  float RotateTime() const override { return rotateTime; }
  // 3 default slots and a stat of 2 give 5. The sum stays a float, so a fractional stat gives a
  // fractional count.
  float CarryingSlotCount() const override { return defaultCarryingSlotCount + Value(carryingSlotCountStat); }
  StatBase* CarryingSlotCountStat() const override { return carryingSlotCountStat.get(); }
  float IncomeMultiplier() const override { return Value(incomeMultiplierStat) * static_cast<float>(defaultIncomeMultiplier); }
  // Kept apart from IncomeMultiplier and RVIncomeMultiplier: each of the three covers its own stat
  // and default, and none includes another.
  float GlobalIncomeMultiplier() const override {
    return Value(globalIncomeMultiplierStat) * static_cast<float>(defaultGlobalIncomeMultiplier);
  }
  float InteractionSpeedMultiplier() const override {
    return Value(interactionSpeedStat) * static_cast<float>(defaultInteractionSpeedMultiplier);
  }
  float RVIncomeMultiplier() const override { return Value(rvIncomeMultiplierStat) * static_cast<float>(defaultRVIncomeMultiplier); }
  // The stat getters hand out plain pointers to stats the holder shares in owning. Adding a
  // modifier through one changes the matching value above.
  StatBase* IncomeMultiplierStat() const { return incomeMultiplierStat.get(); }
  StatBase* GlobalIncomeMultiplierStat() const override { return globalIncomeMultiplierStat.get(); }
  StatBase* InteractionSpeedStat() const { return interactionSpeedStat.get(); }
  StatBase* RVIncomeMultiplierStat() const override { return rvIncomeMultiplierStat.get(); }
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
