#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"

namespace {

using Core::StatsSystem::Stats::StatBase;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;

// What a character's stats owner hands out: the holder itself, asked for one view at a time.
struct Owner : Core::Characters::IStatsOwner {
  Engine::Object* holder = nullptr;
  Engine::Object* StatHolder() const override { return holder; }
};

TEST(PlayerStatsHolderTest, ANewHolderHasTheDefaultsOfEveryView) {
  PlayerStatsHolder stats;
  EXPECT_FLOAT_EQ(stats.MoveSpeed(), 1.0f);
  EXPECT_FLOAT_EQ(stats.MinInput(), 0.05f);
  EXPECT_FLOAT_EQ(stats.RotateTime(), 0.15f);
  EXPECT_FLOAT_EQ(stats.CarryingSlotCount(), 3.0f);
  EXPECT_FLOAT_EQ(stats.IncomeMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(stats.GlobalIncomeMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(stats.InteractionSpeedMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(stats.RVIncomeMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(stats.AccelerationCurve().Evaluate(0.3f), 1.0f);
  // Values combine the holder's defaults with the stats: speed and factors multiply, slots add.
  stats.defaultMoveSpeed = 4.0f;
  stats.moveSpeedStat->defaultStatValue = 1.5f;
  stats.carryingSlotCountStat->defaultStatValue = 2.0f;
  stats.defaultGlobalIncomeMultiplier = 2;
  stats.globalIncomeMultiplierStat->defaultStatValue = 1.5f;
  EXPECT_FLOAT_EQ(stats.MoveSpeed(), 6.0f);
  EXPECT_FLOAT_EQ(stats.CarryingSlotCount(), 5.0f);
  EXPECT_FLOAT_EQ(stats.GlobalIncomeMultiplier(), 3.0f);
}

TEST(PlayerStatsHolderTest, OwnersHandOutEveryViewOfThePlayerStatsAndNoOther) {
  PlayerStatsHolder stats;
  Owner owner;
  owner.holder = &stats;
  Core::Characters::IPlayerMoveSpeedStatValue* move = nullptr;
  Core::Characters::IMoveSpeedStatValue* speed = nullptr;
  Core::Characters::IRotateTimeStatValue* rotate = nullptr;
  Core::Characters::ICarryingSlotCountStatValue* slots = nullptr;
  Core::Characters::IGlobalIncomeMultiplierStatValue* global = nullptr;
  Core::Characters::IRVIncomeMultiplierStatValue* rv = nullptr;
  EXPECT_TRUE(owner.TryGetStats(move));
  EXPECT_TRUE(owner.TryGetStats(speed));
  EXPECT_TRUE(owner.TryGetStats(rotate));
  EXPECT_TRUE(owner.TryGetStats(slots));
  EXPECT_TRUE(owner.TryGetStats(global));
  EXPECT_TRUE(owner.TryGetStats(rv));
  EXPECT_EQ(slots->CarryingSlotCountStat(), stats.carryingSlotCountStat.get());

  Engine::DataAsset plain;
  owner.holder = &plain;
  EXPECT_FALSE(owner.TryGetStats(move)) << "a stats asset of another kind offers no player view";
  EXPECT_EQ(move, nullptr);
}

TEST(StatBaseTest, InitNamesClampsAndRecalculatesOnceRaisingTheUpdate) {
  PlayerStatsHolder stats;
  stats.uniqueId = "hero_";
  stats.moveSpeedStat->defaultStatValue = 12.0f;  // above its maximum of 10
  std::vector<StatBase*> updates;
  stats.moveSpeedStat->OnStatUpdate.Add([&](StatBase* s) { updates.push_back(s); });
  EXPECT_FLOAT_EQ(stats.moveSpeedStat->StatValue(), 12.0f) << "before Init the default stands";
  stats.Init();
  EXPECT_EQ(stats.moveSpeedStat->uniqueId, "hero_MoveSpeedStat");
  EXPECT_EQ(stats.rvIncomeMultiplierStat->uniqueId, "hero_RVIncomeMultiplierStat");
  EXPECT_FLOAT_EQ(stats.moveSpeedStat->StatValue(), 10.0f);
  EXPECT_FALSE(stats.moveSpeedStat->IsDefaultValue());
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0], stats.moveSpeedStat.get());
  stats.moveSpeedStat->Init();
  EXPECT_EQ(updates.size(), 1u) << "a second Init does nothing";

  StatBase copy;
  copy.CopyFrom(*stats.moveSpeedStat);
  EXPECT_TRUE(copy.isInited);
  EXPECT_FLOAT_EQ(copy.StatValue(), 10.0f);
  EXPECT_EQ(copy.uniqueId, "") << "the save key is not copied";
}

}  // namespace
