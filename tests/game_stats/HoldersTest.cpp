/*
 * Checks how stats holders turn their stats into game values, and how modifiers reach those stats
 * and leave them again. A holder combines a default of its own with the value of a stat, and that
 * stat works from its default value even before it is initialised. The service gives the stats
 * their ids and initialises them, and can look up modifiers and print stat values. Some tests
 * therefore go through the service, while others set a holder or a stat directly to isolate the
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "StatsFixture.h"
#include "game/Core/StatsSystem/Stats/ArrayStatsModifier.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/AssistantStatsHolder.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/BusinessIncomeStatsHolder.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/ManagerStatsHolder.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"

namespace GameStatsTests {
namespace {

using namespace Core::StatsSystem::Stats::StatsHolders;

// An id is the holder's prefix followed by a fixed stat name, so "player_" gives
// "player_MoveSpeedStat". The prefixes must be set before OnServiceCreated builds the ids. They
// are spelled out in full here because a stat saves under its id, and a changed name would no
// longer find an existing save.
TEST_F(StatsTest, TheServiceInitialisesItsHoldersAndNamesTheirStats) {
  PlayerStatsHolder player;
  player.uniqueId = "player_";
  AssistantStatsHolder assistant;
  assistant.uniqueId = "helper_";
  ManagerStatsHolder manager;
  manager.uniqueId = "boss_";
  BusinessIncomeStatsHolder business;
  business.uniqueId = "shop_";
  all->allStatsHolders = {&player, &assistant, &manager, &business};
  all->OnServiceCreated();
  const struct {
    StatBase* stat;
    const char* id;
  } cases[] = {
      {player.moveSpeedStat.get(), "player_MoveSpeedStat"},
      {player.carryingSlotCountStat.get(), "player_CarryingSlotCountStat"},
      {player.incomeMultiplierStat.get(), "player_IncomeMultiplierStat"},
      {player.globalIncomeMultiplierStat.get(), "player_GlobalIncomeMultiplierStat"},
      {player.interactionSpeedStat.get(), "player_InteractionSpeedStat"},
      {player.rvIncomeMultiplierStat.get(), "player_RVIncomeMultiplierStat"},
      {assistant.moveSpeedStat.get(), "helper_MoveSpeedStat"},
      {assistant.incomeMultiplierStat.get(), "helper_IncomeMultiplierStat"},
      {assistant.interactionSpeedStat.get(), "helper_InteractionSpeedStat"},
      {manager.incomeMultiplierStat.get(), "boss_IncomeMultiplierStat"},
      {business.passiveIncomeCooldownStat.get(), "shop_PassiveIncomeCooldown"},
      {business.passiveIncomeMaxValueStat.get(), "shop_PassiveIncomeMaxValue"},
      {business.passiveIncomePerTickStat.get(), "shop_PassiveIncomePerTick"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.stat->uniqueId, c.id);
    EXPECT_TRUE(c.stat->isInited) << c.id;
  }
}

TEST_F(StatsTest, HoldersAddSlotsAndMultiplyFactors) {
  PlayerStatsHolder player;
  player.Init();
  auto* one = MakeModifier("one", 1);
  player.carryingSlotCountStat->AddModifier(one, false);
  player.moveSpeedStat->AddModifier(MakeModifier("fast", 50, ModifierValueType::PercentFromDefault), false);
  // Set after the modifier was added and still counted: the holder multiplies its default with the
  // stat's factor when the value is read.
  player.defaultMoveSpeed = 4;
  EXPECT_FLOAT_EQ(player.CarryingSlotCount(), 4) << "3 + 1";
  EXPECT_FLOAT_EQ(player.MoveSpeed(), 6) << "4 x 1.5";

  AssistantStatsHolder assistant;
  assistant.defaultIncomeMultiplier = 3;
  assistant.incomeMultiplierStat->defaultStatValue = 1.5f;  // uninitialised: the default counts
  // The holder's default times the stat's default, 3 x 1.5.
  EXPECT_FLOAT_EQ(assistant.IncomeMultiplier(), 4.5f);
  ManagerStatsHolder manager;
  manager.defaultIncomeMultiplier = 2.5f;
  manager.Init();
  manager.incomeMultiplierStat->AddModifier(MakeModifier("x2", 2, ModifierValueType::Multiply), false);
  // The modifier doubles the stat's factor, and the holder's default is multiplied by it: 2.5 x 2
  // = 5.
  EXPECT_FLOAT_EQ(manager.IncomeMultiplier(), 5);
}

// Amounts are default x stat, and the expected cooldowns follow default x (2 - stat) with a floor
// of 0. For a default of 10 and a stat of 1.5 that gives a cooldown of 10 x 0.5 = 5 and an amount
// of 15. For 3 and 1.3 the results are 2.1 and 3.9, cut to 2 and 3. In the last row 2^63 x 4 no
// longer fits 64 bits, so the amount stops at the maximum instead of wrapping.
TEST_F(StatsTest, PassiveIncomeValuesTakeSinglePrecisionProductsAndSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const uint64_t big = uint64_t{1} << 63;
  const struct {
    const char* what;
    uint64_t defaultValue;
    float stat;
    int cooldown;
    uint64_t amount;
  } cases[] = {
      {"neutral", 10, 1, 10, 10},
      {"faster by half", 10, 1.5f, 5, 15},
      {"twice as fast", 10, 2, 0, 20},
      {"beyond twice the cooldown stays 0", 10, 3, 0, 30},
      {"truncated toward zero", 3, 1.3f, 2, 3},
      {"a negative product gives no amount", 10, -1, 30, 0},
      {"not a number gives 0", 10, nan, 0, 0},
      {"past 64 bits gives the largest amount", big, 4, 0, UINT64_MAX},
  };
  for (const auto& c : cases) {
    BusinessIncomeStatsHolder business;
    business.defaultPassiveIncomeCooldown = business.defaultPassiveIncomeMaxValue = business.defaultPassiveIncomePerTick =
        c.defaultValue;
    // The stats stay uninitialised, so the value placed here is exactly the factor the holder
    // reads.
    for (auto* s : {business.passiveIncomeCooldownStat.get(), business.passiveIncomeMaxValueStat.get(),
                    business.passiveIncomePerTickStat.get()})
      s->defaultStatValue = c.stat;
    EXPECT_EQ(business.PassiveIncomeCooldown(), c.cooldown) << c.what;
    EXPECT_EQ(business.PassiveIncomeMaxValue(), c.amount) << c.what;
    EXPECT_EQ(business.PassiveIncomePerTickValue(), c.amount) << c.what;
  }
}

TEST_F(StatsTest, StatModifiersApplyAndRevertWithSavingAndTellTheirListeners) {
  StatBase* speed = MakeStat(1, 0, 10, "speed");
  StatBase* slots = MakeStat(0, 0, 10, "slots");
  StatBase* income = MakeStat(1, 0, 10, "income");
  ArrayStatsModifier bundle;
  bundle.modifierToAdd = MakeModifier("fast", 1);
  bundle.addToStat = speed;
  // The parts go to other stats than the bundle's own pair. Applied together they give speed 1 + 1
  // = 2, slots 0 + 1 = 1 and income 1 x 2 = 2.
  bundle.additionalModifiersToApply = {{MakeModifier("slot", 1), slots}, {MakeModifier("rich", 2, ModifierValueType::Multiply), income}};
  std::vector<std::string> heard;
  bundle.OnModifierApplied.Add([&](StatModifier* m) {
    // Records the slots value at the moment of the event. It reads 0 because the parts are applied
    // after the listeners have been told.
    heard.push_back("applied with slots " + std::to_string(static_cast<int>(slots->StatValue())));
    EXPECT_EQ(m, &bundle);
  });
  bundle.OnModifierReverted.Add([&](StatModifier*) { heard.push_back("reverted"); });
  bundle.ApplyModifier();
  EXPECT_FLOAT_EQ(speed->StatValue(), 2);
  EXPECT_FLOAT_EQ(slots->StatValue(), 1);
  EXPECT_FLOAT_EQ(income->StatValue(), 2);
  // The record sits under the stat's id and names the modifier by its own id; a plain modifier has
  // no state to add, so its saveJson is empty.
  EXPECT_EQ(Saved("slots"), R"({"modifierData":[{"uniqueID":"slot","saveJson":""}]})");
  bundle.RevertModifier();
  EXPECT_FLOAT_EQ(speed->StatValue(), 1);
  EXPECT_FLOAT_EQ(slots->StatValue(), 0);
  EXPECT_FLOAT_EQ(income->StatValue(), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"applied with slots 0", "reverted"}))
      << "the own modifier and the event come before the parts";

  StatModifier empty;  // authored without its stat: a log line, no crash
  empty.modifierToAdd = MakeModifier("x", 1);
  empty.ApplyModifier();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without its modifier or stat"));
}

TEST_F(StatsTest, TheServiceFindsModifiersByIdAndListsStatValues) {
  // With a duplicate id the modifier made first is the one found; an unknown id gives null.
  auto* first = MakeModifier("dup", 1);
  MakeModifier("dup", 2);
  EXPECT_EQ(all->GetModifier("dup"), first);
  EXPECT_EQ(all->GetModifier("missing"), nullptr);

  StatBase* speed = MakeStat(1, 0, 10, "speed");
  speed->SetName("Speed");
  // An invisible modifier counts in the real value, 1 + 2.25 = 3.25, but not in the visible one,
  // which stays at 1.
  auto* hidden = MakeModifier("hidden", 2.25f);
  hidden->isVisbleModifier = false;
  speed->AddModifier(hidden, false);
  // Left uninitialised on purpose: the listing still shows its default of 3 for both values.
  StatBase* slots = MakeStat(3, 0, 10, "slots", /*init=*/false);
  slots->SetName("Slots");
  all->allStats = {speed, slots};
  EXPECT_EQ(all->GetStatsValueString(),
            "Speed:\nRealValue:        3.25,\nVisibleValue:    1;\n\n"
            "Slots:\nRealValue:        3,\nVisibleValue:    3;\n\n");
}

}  // namespace
}  // namespace GameStatsTests
