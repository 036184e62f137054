/*
 * Checks how a tank turns the barrels in its item holder into the height of a fluid object.
 * MakeTank builds the holder, the fluid and the tank; Deliver drops items into the holder, and
 * Level reads the fluid's y scale back. A landing makes the tank hide the item, play a sound if it
 * has one and tween towards 0.25 per milk barrel held. Since a fill takes 0.5 s, the tests advance
 * 0.6 s to see a settled level and less to catch one in motion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FarmFixture.h"
#include "game/Core/Interactable/FluidStorage.h"

namespace FarmTests {
namespace {

using Core::Interactable::FluidStorage;
using Engine::Vector3;

class FluidStorageTest : public FarmTest {
 protected:
  Engine::Ptr<ItemHolder> holder;
  Engine::Ptr<Engine::Transform> fluid;
  std::shared_ptr<::Audio::AudioData> splash = Sound("splash"), gulp = Sound("gulp");

  // Milk barrels count 0.25 each and fill in 0.5 s; the holder takes any kind. `before` runs with
  // the holder built, before the tank starts.
  Engine::Ptr<FluidStorage> MakeTank(bool withSounds = true, const std::function<void()>& before = {}) {
    holder = TestSupport::BuildItemHolder("tank input", 6);
    fluid = Part("fluid");
    // A height of 0.7 is no multiple of 0.25, so it shows whether the tank has written y, while 2
    // and 3 reveal a change to the other axes.
    fluid->SetLocalScale(Vector3(2.0f, 0.7f, 3.0f));
    auto go = Engine::GameObject::Create("tank");
    // The object stays inactive until the fields are set, so the tank does not wake without its
    // holder and fluid.
    go->SetActive(false);
    auto tank = go->AddComponent<FluidStorage>();
    tank->itemsHolder = holder;
    tank->fluid = fluid;
    tank->itemData = &milk;
    tank->fluidLevelPerItem = 0.25f;
    // The tank gets plain pointers; the fixture's shared pointers keep the sounds alive.
    if (withSounds) tank->addBarrelSounds = {splash.get(), gulp.get()};
    go->SetActive(true);
    if (before) before();
    Step();
    return tank;
  }
  Engine::Ptr<Item> Deliver(ItemData& kind, bool land = true) { return TestSupport::DropItem(*holder, kind, land); }
  float Level() const { return fluid->localScale().y; }
};

TEST_F(FluidStorageTest, AnEmptyTankShowsNoFluidAndKeepsTheFluidsWidth) {
  auto tank = MakeTank();
  EXPECT_EQ(tank->ItemsCount(), 0);
  EXPECT_EQ(fluid->localScale(), Vector3(2.0f, 0.0f, 3.0f));
}

TEST_F(FluidStorageTest, AtStartTheLevelShowsTheBarrelsAlreadyHeldAtOnce) {
  MakeTank(true, [&] {
    TestSupport::DropItem(*holder, milk, true);
    TestSupport::DropItem(*holder, milk, true);
  });
  EXPECT_FLOAT_EQ(Level(), 0.5f);
}

// Each delivery tweens on from the present height, so quick deliveries never jump.
TEST_F(FluidStorageTest, ThreeQuickBarrelsEndAtThreeLevelsAndEachRestartsFromThePresentHeight) {
  auto tank = MakeTank();
  std::vector<float> atDelivery;
  // Deliveries come at 0, 0.1 and 0.2 s. At 0.3 s the last fill is still running, and at 0.8 s it
  // has ended, as it was due by 0.7 s.
  for (int i = 0; i < 3; ++i) {
    atDelivery.push_back(Level());
    Deliver(milk);
    EXPECT_EQ(tank->ItemsCount(), i + 1);
    Advance(0.1);
  }
  EXPECT_EQ(atDelivery[0], 0.0f);
  EXPECT_GT(atDelivery[1], 0.0f);
  EXPECT_LT(atDelivery[1], 0.25f) << "the first fill was still running";
  EXPECT_GT(atDelivery[2], atDelivery[1]);
  EXPECT_LT(atDelivery[2], 0.5f);
  EXPECT_LT(Level(), 0.75f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Level(), 0.75f);
  EXPECT_EQ(fluid->localScale().x, 2.0f);
  EXPECT_EQ(fluid->localScale().z, 3.0f);
}

TEST_F(FluidStorageTest, ALandedBarrelVanishesStaysHeldAndPlaysOneOfTheSounds) {
  auto tank = MakeTank();
  auto barrel = Deliver(milk);
  EXPECT_FALSE(barrel->gameObject()->activeSelf());
  // Hiding must not free the slot, because the level is worked out from what the holder still
  // contains.
  EXPECT_NE(holder->SlotOf(barrel.get()), nullptr);
  auto playing = Playing(*tank);
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_TRUE(playing[0] == "splash" || playing[0] == "gulp") << playing[0];
}

TEST_F(FluidStorageTest, WithoutSoundsADeliveryIsSilent) {
  auto tank = MakeTank(false);
  Deliver(milk);
  EXPECT_TRUE(Playing(*tank).empty());
  Advance(0.6);
  EXPECT_FLOAT_EQ(Level(), 0.25f);
}

TEST_F(FluidStorageTest, AnotherKindVanishesTooButDoesNotRaiseTheLevel) {
  auto tank = MakeTank();
  auto other = Deliver(juice);
  EXPECT_FALSE(other->gameObject()->activeSelf());
  Advance(0.6);
  EXPECT_EQ(tank->ItemsCount(), 0);
  EXPECT_EQ(Level(), 0.0f);
}

TEST_F(FluidStorageTest, ABarrelStillArrivingCountsOnceAnotherLands) {
  auto tank = MakeTank();
  auto arriving = Deliver(milk, false);
  Advance(0.6);
  EXPECT_EQ(Level(), 0.0f) << "nothing landed yet";
  EXPECT_TRUE(arriving->gameObject()->activeSelf());
  // This landing makes the tank count the whole holder, including the barrel still on its way: 2 x
  // 0.25 = 0.5.
  Deliver(milk);
  Advance(0.6);
  EXPECT_EQ(tank->ItemsCount(), 2);
  EXPECT_FLOAT_EQ(Level(), 0.5f);
}

TEST_F(FluidStorageTest, TakingABarrelOutLowersTheLevel) {
  MakeTank();
  auto first = Deliver(milk);
  Deliver(milk);
  Advance(0.6);
  holder->RemoveItem(first.get());
  Advance(0.6);
  EXPECT_FLOAT_EQ(Level(), 0.25f);
}

// A tank removed mid-fill leaves the fluid where it is, and later deliveries do not move it.
TEST_F(FluidStorageTest, ADestroyedTankStopsMovingTheFluid) {
  auto tank = MakeTank();
  Deliver(milk);
  Advance(0.2);
  const float stopped = Level();
  ASSERT_GT(stopped, 0.0f);
  ASSERT_LT(stopped, 0.25f);
  // Only the tank component goes. The holder and the fluid live on, so the later delivery still
  // reaches a working holder.
  Engine::Object::Destroy(tank.get());
  Step();
  // The baseline is read after the step, because the fluid may still move in the frame that
  // removes the tank.
  const float afterDestroy = Level();
  Advance(1.0);
  Deliver(milk);
  Advance(1.0);
  EXPECT_EQ(Level(), afterDestroy);
  EXPECT_LT(Level(), 0.25f);
}

}  // namespace
}  // namespace FarmTests
