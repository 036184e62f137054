/*
 * Runs a miner against an output holder on a clock the tests advance, and checks where the arm,
 * the effect and the ore stand at chosen moments of a run. MakeMiner leaves the holder and the
 * display trigger in the fixture, so it has to run before Ores() or any use of stuff. A run begins
 * when onStuffDisplayed is raised with true, or when room appears in a full output.
 */
#include <gtest/gtest.h>

#include "JewelryFixture.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Locations/JS_Jewelry/JS_Miner_ProduceMachine.h"

namespace JewelryTests {
namespace {

using Core::Locations::JS_Jewelry::JS_Miner_ProduceMachine;

// The arm lowers in 0.2 s, the drill runs 0.5 s, the arm rises in 0.2 s: 0.9 s a run.
class MinerTest : public JewelryTest {
 protected:
  Engine::Ptr<ItemHolder> output;
  Engine::Ptr<Core::UpgradableStuff> stuff;

  Engine::Ptr<JS_Miner_ProduceMachine> MakeMiner(int slots) {
    output = TestSupport::BuildItemHolder("ore_out", slots);
    stuff = Engine::GameObject::Create("stuff")->AddComponent<Core::UpgradableStuff>();
    auto go = Engine::GameObject::Create("miner");
    go->SetActive(false);
    auto m = go->AddComponent<JS_Miner_ProduceMachine>();
    m->outputItem = &ore;
    m->itemSpawner = TestSupport::BuildSpawner(output, &ore);
    m->upgradableStuff = stuff;
    m->machine = Part("machine");
    m->boer = Part("boer");
    m->drill = Part("drill");
    m->processVFX = Effect("vfx");
    m->shakeStrength = Vector3(0.1f);
    m->shakeDuration = 0.1f;
    m->angle = Vector3(40.0f, 0.0f, 0.0f);
    m->angleChangeDuration = 0.2f;
    m->produceDuration = 0.5f;
    go->SetActive(true);
    return m;
  }
  int Ores() const { return output->GetItemCount(ore.type); }
};

TEST_F(MinerTest, StartsWhenDisplayedAndPutsTheOreOutBeforeTheArmIsBack) {
  auto m = MakeMiner(3);
  EXPECT_FALSE(m->IsWork());
  stuff->onStuffDisplayed.Invoke(true);
  ASSERT_TRUE(m->IsWork());
  // 0.45 s is half of the 0.9 s run, which gives progress 50, and lies 0.25 s into the drilling,
  // while the effect plays.
  Advance(0.45);
  EXPECT_NEAR(m->animationProgress, 50.0f, 3.0f);
  EXPECT_TRUE(m->processVFX->isPlaying());
  ASSERT_TRUE(RunUntil([&] { return Ores() == 1; }, 0.5));
  // The ore is due at about 0.7 s, when the drilling ends and the rise from 40 degrees has barely
  // begun, so the angle is still above 30.
  EXPECT_GT(Engine::Angle(m->boer->localRotation(), Engine::Quat::identity), 30.0f) << "the arm is still down";
  EXPECT_FALSE(m->processVFX->isEmitting());
  EXPECT_EQ(m->machine->localScale(), Vector3(1.0f));
}

TEST_F(MinerTest, AFullMinerStopsAndRestartsAsSoonAsAnOreIsTaken) {
  auto m = MakeMiner(2);
  stuff->onStuffDisplayed.Invoke(true);
  // Two runs take about 1.8 s.
  ASSERT_TRUE(RunUntil([&] { return Ores() == 2 && !m->IsWork(); }, 2.5));
  Step();
  EXPECT_EQ(m->animationProgress, 100.0f);
  Advance(2.0);
  EXPECT_FALSE(m->IsWork()) << "nothing is made while the output is full";
  EXPECT_EQ(Ores(), 2);
  EXPECT_LT(Engine::Angle(m->boer->localRotation(), Engine::Quat::identity), 0.1f);

  // No frame passes between the removal and the next check, so the restart has to come from the
  // removal itself.
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_TRUE(m->IsWork()) << "restarted at once";
  ASSERT_TRUE(RunUntil([&] { return Ores() == 2; }, 1.0));
}

TEST_F(MinerTest, ADestroyedMinerMakesNothingMore) {
  auto m = MakeMiner(3);
  stuff->onStuffDisplayed.Invoke(true);
  // 0.3 s is 0.1 s into the drilling, before any ore is out.
  Advance(0.3);
  Engine::Object::Destroy(m->gameObject());
  Advance(2.0);
  EXPECT_EQ(Ores(), 0);
}

}  // namespace
}  // namespace JewelryTests
