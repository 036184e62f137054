/*
 * Runs the zoo's food machines through whole production cycles on simulated time. Each Tune
 * overload gives a machine its parts and short times and returns what the tests should expect of
 * it, so one set of typed tests can check all the machines that animate before they take their
 * input. The candy floss machine takes its sugar at once and has a fixture of its own. The
 * remaining tests cover what is special to one machine, such as its sound, a held input slot or a
 * missing tray. Expected durations are sums of tuned and default times, so a changed time must be
 * changed in both places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game_cinema/CinemaFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/Core/Locations/Z1_Zoo/Z1_AppleCaramel_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_AppleStick_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_CandyCotton_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_DonutFryer_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_Icing_ProduceMachine.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MeatCut_ProduceMachine.h"

namespace CinemaTests {
namespace {

using namespace Core::Locations::Z1_Zoo;
using Engine::Vector3;

// How a machine's cycle runs with the tuning its fixture gives it.
struct CycleTraits {
  // From the input's landing to the product.
  double duration = 0.0;
  // A moving part outside the machine's object, to see whether the animation still runs.
  Engine::Ptr<Engine::Transform> watched;
  // Whether the items left in the input move up once one is taken. If so, a second item ends in
  // slot 0, otherwise it stays in slot 1.
  bool reordersInput = true;
  // Whether the consumed item is back in its pool as soon as the product is out.
  bool despawnedAtOnce = true;
  // Whether the consumed item is left at scale zero, which is checked after it has gone back to
  // its pool.
  bool zeroScaled = false;
};

// Adds one Tune overload per machine type to the machine fixture. Make picks the overload from its
// template argument, so a new machine in the typed tests needs an overload here.
class ZooMachineTest : public MachineTest {
 protected:
  // The fixture owns the sound and the machine gets a bare pointer, so the sound has to live as
  // long as the test.
  std::shared_ptr<::Audio::AudioData> cook = Sound("cook");

  // Gives a column of points one unit apart: Points(2, 1.0f) makes (1, 1, 0) and (1, 2, 0).
  std::vector<Engine::Ptr<Engine::Transform>> Points(int count, float x) {
    std::vector<Engine::Ptr<Engine::Transform>> points;
    for (int i = 0; i < count; ++i) {
      points.push_back(Part("point" + std::to_string(i)));
      points.back()->SetPosition(Vector3(x, 1.0f + static_cast<float>(i), 0.0f));
    }
    return points;
  }

  // Jumps 0.2 s into the cauldron, cooks 0.3 s, jumps 0.2 s out.
  CycleTraits Tune(Z1_AppleCaramel_ProduceMachine& m) {
    m.apple = Part("apple");
    m.appleCaramel = Part("caramel", m.apple.get());
    m.cauldronPoint = Part("cauldron");
    m.cauldronPoint->SetPosition(Vector3(0, 2, 0));
    m.cookingPath = Points(2, 1.0f);
    m.processSFX = cook.get();
    m.jumpPower = 1.0f;
    m.jumpDuration = 0.2f;
    m.pathDuration = 0.3f;
    // 0.2 + 0.3 + 0.2 = 0.7 s. The caramel is a child of the apple and moves with it, so watching
    // the apple is enough.
    return {.duration = 0.7, .watched = m.apple, .reordersInput = false};
  }
  // The tail goes in 0.1 s, the stick jumps in its default 0.5 s, apple and stick bounce 0.2 s.
  CycleTraits Tune(Z1_AppleStick_ProduceMachine& m) {
    m.apple = Part("apple");
    m.appleTail = Part("tail", m.apple.get());
    m.stick = Part("stick");
    m.stickJumpPoint = Part("stick point");
    m.stickJumpPoint->SetPosition(Vector3(0, 3, 0));
    m.hideAppleTailDuration = 0.1f;
    m.bounceStrength = 1.2f;
    m.bounceDuration = 0.2f;
    // 0.1 + 0.5 + 0.2 = 0.8 s. Apple and stick bounce together, so the bounce counts once.
    return {.duration = 0.8, .watched = m.stick};
  }
  // Two donuts jump 0.1 s each, the default 1 s wait, a 0.1 s dip, two 0.1 s punches, 0.1 s back,
  // the default 1.5 s wait, donuts and plate 0.1 s each.
  CycleTraits Tune(Z1_DonutFryer_ProduceMachine& m) {
    Z1_DonutFryer_ProduceMachine::AnimatedPart part;
    // The machine picks its tray by the kind of the input item, so the part must carry the kind
    // that the tests drop.
    part.Type = input.type;
    part.Tray = Part("tray");
    part.Plate = Part("plate", part.Tray.get());
    part.Donuts = {Part("donut1", part.Tray.get()), Part("donut2", part.Tray.get())};
    m.animatedParts = {part};
    m.fryPoints = Points(2, 2.0f);
    m.deepFryer = Part("fryer");
    m.donutJumpPower = 0.5f;
    m.donutJumpDuration = 0.1f;
    m.moveOffset = Vector3(0, -0.5f, 0);
    m.moveDuration = 0.1f;
    m.positionAnimPreset.strength = Vector3(0, 0.1f, 0);
    m.positionAnimPreset.duration = 0.1f;
    m.loopCount = 2;
    m.donutRemoveDuration = 0.1f;
    m.plateRemoveDuration = 0.1f;
    // 0.2 + 1 + 0.1 + 0.2 + 0.1 + 1.5 + 0.2 = 3.3 s. The machine holds a copy of the part, but
    // both copies point at the same donut.
    return {.duration = 3.3, .watched = part.Donuts[0], .zeroScaled = true};
  }
  // Rises 0.3 s while turning 0.4 s, splashes 0.2 s from 0.4 × 0.999 s on; then the default 2 s,
  // 0.25 s sprinkles, the default 2 s and 0.25 s serving.
  CycleTraits Tune(Z1_Icing_ProduceMachine& m) {
    m.donut = Part("donut");
    m.donutGalzur = Part("glaze", m.donut.get());
    m.donutSprinnkles = Part("sprinkles", m.donut.get());
    m.moveDistance = 0.5f;
    m.moveDuration = 0.3f;
    m.rotationDuration = 0.4f;
    m.splashVector = Vector3(0.2f);
    m.splashDuration = 0.2f;
    // The sum comes to 5.0996 s. The rise does not appear in it, because the longer turn runs
    // alongside and decides when the splash starts.
    return {.duration = 0.4 * 0.999 + 0.2 + 2.0 + 0.25 + 2.0 + 0.25, .watched = m.donut, .zeroScaled = true};
  }
  // The meat jumps 0.2 s, the knife grows in its default 0.2 s, cuts twice for 0.1 s each and
  // shrinks in 0.2 s.
  CycleTraits Tune(Z1_MeatCut_ProduceMachine& m) {
    m.knife = Part("knife");
    m.meatPoint = Part("block");
    m.meatPoint->SetPosition(Vector3(0, 1, 1));
    m.cutPath = Points(2, -1.0f);
    m.meatJumpPower = 0.5f;
    m.meatJumpDuration = 0.2f;
    m.pathMoveDuration = 0.1f;
    m.moveDistance = 0.2f;
    m.moveDuration = 0.1f;
    m.rotationAngle = 30.0f;
    m.rotationDuration = 0.1f;
    m.cutShakeStrength = 0.1f;
    m.cutShakeDuration = 0.05f;
    // 0.2 + 0.2 + 2 × 0.1 + 0.2 = 0.8 s, with one cut for each of the two points in the path.
    return {.duration = 0.8, .watched = m.knife, .despawnedAtOnce = false};
  }

  template <class TMachine>
  Engine::Ptr<TMachine> Make(int inputSlots, int outputSlots, CycleTraits& traits) {
    // The traits are filled while the machine is being made, so a test can read them only after
    // this call.
    return MakeMachine<TMachine>(inputSlots, outputSlots, [&](TMachine& m) { traits = Tune(m); });
  }
  // Needs at least one product in the output.
  void TakeProduct() { outputHolder->RemoveItem(outputHolder->GetFirstItem().get()); }
  // True for a slot that is reserved while no item lies in it, which is how a machine keeps new
  // input out. A slot with an item in it does not count.
  bool InputHeld() const { return inputHolder->slots.front()->IsReserved() && !inputHolder->slots.front()->item; }
  // Consumed items go back to a pool and are not destroyed, so the pool is asked instead of
  // testing the pointer.
  static bool Spawned(const Engine::Ptr<Item>& item) { return Engine::Pool::IsSpawned(item->gameObject()); }
};

// ---- The machines that animate before they take their input -----------------------------------------

template <class T>
class AnimateFirstTest : public ZooMachineTest {};
using AnimateFirst = ::testing::Types<Z1_AppleCaramel_ProduceMachine, Z1_AppleStick_ProduceMachine,
                                      Z1_DonutFryer_ProduceMachine, Z1_Icing_ProduceMachine, Z1_MeatCut_ProduceMachine>;
// Each test below runs once per machine in the list. The base class depends on the type parameter,
// which is why members are reached through "this->" and Make needs the "template" keyword.
TYPED_TEST_SUITE(AnimateFirstTest, AnimateFirst);

TYPED_TEST(AnimateFirstTest, TheInputIsTakenOnlyWhenTheAnimationEnds) {
  CycleTraits traits;
  auto m = this->template Make<TypeParam>(2, 2, traits);
  auto item = this->Drop();
  EXPECT_TRUE(m->isBusy);
  // Stops 0.05 s short of the end and then allows 0.1 s, so the product must come within 0.05 s of
  // the expected time. For the caramel machine that means between 0.65 and 0.75 s.
  this->Advance(traits.duration - 0.05);
  EXPECT_EQ(this->Products(), 0);
  EXPECT_NE(this->inputHolder->SlotOf(item.get()), nullptr) << "still in the input during the animation";
  EXPECT_TRUE(this->RunUntil([&] { return this->Products() == 1; }, 0.1));
  // The clock starts at zero with the test and the item is dropped before any time passes, so the
  // absolute time equals the length of the cycle.
  EXPECT_NEAR(Engine::Time::timeAsDouble(), traits.duration, 0.04);
  EXPECT_EQ(this->inputHolder->SlotOf(item.get()), nullptr);
  EXPECT_FALSE(m->isBusy);
}

TYPED_TEST(AnimateFirstTest, ABusyMachineWaitsAndTheNextBatchStartsFromTheOutputStep) {
  CycleTraits traits;
  auto m = this->template Make<TypeParam>(2, 2, traits);
  this->Drop();
  // Puts the second item in while the first animation is still running.
  this->Advance(0.05);
  auto second = this->Drop();
  EXPECT_TRUE(this->RunUntil([&] { return this->Products() == 1; }, traits.duration));
  EXPECT_TRUE(m->isBusy) << "the second input started as the first product came out";
  EXPECT_NE(this->inputHolder->SlotOf(second.get()), nullptr);
  // The second cycle must take its full time, counted from the first product. Had it run alongside
  // the first, the product would follow about 0.05 s later and this would be true.
  EXPECT_FALSE(this->RunUntil([&] { return this->Products() == 2; }, traits.duration - 0.05));
  EXPECT_TRUE(this->RunUntil([&] { return this->Products() == 2; }, 0.1));
}

TYPED_TEST(AnimateFirstTest, TheConsumedItemLeavesAsThisMachineTakesIt) {
  CycleTraits traits;
  this->template Make<TypeParam>(2, 2, traits);
  // The first item lies in slot 0 and the second in slot 1, both dropped before the machine has
  // advanced.
  auto first = this->Drop(), second = this->Drop();
  ASSERT_TRUE(this->RunUntil([&] { return this->Products() == 1; }, traits.duration + 0.05));
  EXPECT_EQ(this->Spawned(first), !traits.despawnedAtOnce);
  if (traits.zeroScaled) {
    EXPECT_EQ(first->transform()->localScale(), Vector3(0.0f));
  }
  const size_t expectedCell = traits.reordersInput ? 0 : 1;
  EXPECT_EQ(this->inputHolder->SlotOf(second.get()), this->inputHolder->slots[expectedCell].get());
  if (!traits.despawnedAtOnce) {
    // Only the meat machine gets here. Its item shrinks over 0.5 s, so it is still there after
    // 0.25 s and gone after 0.55 s.
    this->Advance(0.25);
    EXPECT_TRUE(this->Spawned(first));
    EXPECT_LT(first->transform()->localScale().x, 0.9f) << "shrinking";
    this->Advance(0.3);
    EXPECT_FALSE(this->Spawned(first)) << "gone after 0.5 s";
  }
}

TYPED_TEST(AnimateFirstTest, ADestroyedMachineStopsItsAnimationAndMakesNothing) {
  CycleTraits traits;
  auto m = this->template Make<TypeParam>(1, 1, traits);
  this->Drop();
  // Well inside the shortest cycle of 0.7 s, so each machine is destroyed in the middle of its
  // animation.
  this->Advance(0.1);
  Engine::Object::Destroy(m->gameObject());
  this->Step(1);
  // The watched part lies outside the machine's object and outlives it. Its pose is read after the
  // frame that removes the machine, and any later change would come from an animation still
  // running.
  const Vector3 position = traits.watched->position();
  const Vector3 scale = traits.watched->localScale();
  this->Advance(traits.duration);
  EXPECT_EQ(this->Products(), 0);
  EXPECT_EQ(traits.watched->position(), position) << "the animation died with the machine";
  EXPECT_EQ(traits.watched->localScale(), scale);
}

TEST_F(ZooMachineTest, TheCauldronSoundsWhileCookingAndFallsSilentWithADestroyedMachine) {
  CycleTraits traits;
  auto m = Make<Z1_AppleCaramel_ProduceMachine>(1, 2, traits);
  auto cauldron = m->cauldronPoint;
  Drop();
  Step(1);
  EXPECT_EQ(Playing(*cauldron), (std::vector<std::string>{"cook"}));
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, traits.duration + 0.05));
  Step(1);
  EXPECT_TRUE(Playing(*cauldron).empty());

  Drop();
  // Past the 0.2 s jump and within the 0.3 s of cooking, so the machine is destroyed while the
  // sound plays.
  Advance(0.3);
  ASSERT_EQ(Playing(*cauldron).size(), 1u);
  Engine::Object::Destroy(m->gameObject());
  Step(1);
  EXPECT_TRUE(Playing(*cauldron).empty()) << "the sound stops with the machine";
}

// ---- Apple on a stick ------------------------------------------------------------------------------

TEST_F(ZooMachineTest, TheAppleStickPressTakesTheNextAppleOnlyOnceItsProductIsTaken) {
  CycleTraits traits;
  auto m = Make<Z1_AppleStick_ProduceMachine>(1, 1, traits);
  // These are defaults that Tune leaves alone. The jump time is part of the expected 0.8 s, so a
  // changed default would shift the cycle as well.
  EXPECT_EQ(m->jumpPower, 1.0f);
  EXPECT_EQ(m->jumpDuration, 0.5f);
  EXPECT_EQ(m->rotationDuration, 0.35f);
  Drop();
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, traits.duration + 0.05));
  // The slot is held in the same moment the product comes out, so no apple can slip in before the
  // output is cleared.
  EXPECT_TRUE(InputHeld());
  EXPECT_FALSE(inputHolder->HasEmptySlot()) << "no apple can be put in";
  EXPECT_NEAR(m->stick->localScale().x, 0.0f, 1e-4f) << "the stick grows back from nothing";
  Advance(0.3);
  EXPECT_NEAR(m->stick->localScale().x, 1.0f, 1e-4f);

  // Removing the product is what frees the input slot again.
  TakeProduct();
  EXPECT_FALSE(InputHeld());
  Drop();
  EXPECT_TRUE(m->isBusy);
}

// ---- Candy floss -----------------------------------------------------------------------------------

class CandyCottonTest : public ZooMachineTest {
 protected:
  // Makes the machine with its bar and both icons. The icons are set before the machine is made,
  // because the bar shows the sugar icon as soon as the machine waits.
  Engine::Ptr<Z1_CandyCotton_ProduceMachine> MakeCandy(int outputSlots = 1) {
    input.icon = Engine::Rendering::Sprite::Create("sugar", Engine::Rect(0, 0, 1, 1));
    product.icon = Engine::Rendering::Sprite::Create("floss", Engine::Rect(0, 0, 1, 1));
    bar = TestSupport::BuildBar({.name = "Sugar Bar"});
    auto m = MakeMachine<Z1_CandyCotton_ProduceMachine>(1, outputSlots, [&](Z1_CandyCotton_ProduceMachine& c) {
      c.inputs.front().progressBar = bar;
      c.candy = Part("candy");
      c.cottonCandy = Part("cotton");
      // The floss starts from nothing and grows to the target scale of 2, so its size tells how
      // far the growth has come.
      c.cottonCandy->SetLocalScale(Vector3(0.0f));
      c.rotatingPart = Part("drum");
      c.processSFX = spin.get();
      c.cottonTargetScale = Vector3(2.0f);
      c.showCandyDuration = 0.1f;
      c.zOffset = 10.0f;
      c.zOffsetDuration = 0.05f;
      c.bounceStrength = 0.1f;
      c.bounceDuration = 0.05f;
      c.produceDuration = 1.0f;
      c.hideCandyDuration = 0.1f;
    });
    return m;
  }
  std::shared_ptr<::Audio::AudioData> spin = Sound("spin");
  Engine::Ptr<Core::UI::ProgressBar> bar;
  // 0.1 s stick, 1 s spin, 0.1 s hiding the stick.
  static constexpr double kCycle = 1.2;
};

TEST_F(CandyCottonTest, TheSugarGoesAtOnceAndTheFlossComesOutAfterTheSpin) {
  auto m = MakeCandy();
  // Another default that matters for timing: the growth of the floss below is worked out from
  // these 10 cycles.
  EXPECT_EQ(m->cyclesCount, 10);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(bar->IsRed()) << "waiting for sugar";
  EXPECT_EQ(bar->icon->sprite(), input.icon);

  auto sugar = Drop();
  EXPECT_EQ(inputHolder->SlotOf(sugar.get()), nullptr) << "taken at once";
  EXPECT_TRUE(InputHeld()) << "held from the start of the spin";
  EXPECT_FALSE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), product.icon);
  Advance(0.1);
  // The sugar has left its slot but not the world yet. It is still there at 0.1 s and gone at 0.2
  // s, on either side of its 0.15 s of shrinking.
  EXPECT_TRUE(Spawned(sugar)) << "the sugar shrinks for 0.15 s";
  EXPECT_NE(bar->transform()->localScale(), Vector3(1.0f)) << "the bar bounces";
  Advance(0.1);
  EXPECT_FALSE(Spawned(sugar));
  EXPECT_EQ(Playing(*m), (std::vector<std::string>{"spin"}));
  // The floss grows for 1 − 2 × 1 / 10 s from the start of the spin.
  Advance(0.65);
  // The clock stands at 0.85 s. The spin began at 0.1 s and the growth lasts 0.8 s, so the floss
  // is full at 0.9 s: not yet here, but at the next check at 0.95 s.
  EXPECT_LT(m->cottonCandy->localScale().x, 2.0f - 1e-3f);
  Advance(0.1);
  EXPECT_NEAR(m->cottonCandy->localScale().x, 2.0f, 1e-4f);
  EXPECT_GT(bar->FillAmount(), 0.5f) << "the bar fills over the spin";
  EXPECT_LT(bar->FillAmount(), 1.0f);

  // From 0.95 s this reaches 1.25 s, just past the expected 1.2 s.
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 0.3));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), kCycle, 0.04);
  EXPECT_TRUE(Playing(*m).empty()) << "the sound stops with the spin";
  EXPECT_EQ(bar->transform()->localScale(), Vector3(1.0f)) << "no bounce once the floss is out";
  EXPECT_EQ(m->candy->localScale(), Vector3(1.0f)) << "the stick is back as it was";
  EXPECT_EQ(m->cottonCandy->localScale(), Vector3(0.0f));
  EXPECT_FALSE(bar->IsRed()) << "the empty input does not turn the bar red while the floss waits";
  EXPECT_TRUE(InputHeld());
}

TEST_F(CandyCottonTest, TakingTheLastFlossFreesTheInputAndWaitsForSugarAgain) {
  auto m = MakeCandy(2);
  Drop();
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, kCycle + 0.05));
  // The second floss is put straight into the output, which saves a cycle and leaves the machine's
  // input held from the first one.
  TestSupport::DropItem(*outputHolder, product);
  ASSERT_EQ(Products(), 2);
  TakeProduct();
  EXPECT_TRUE(InputHeld()) << "floss still waits: nothing changes";
  EXPECT_FALSE(bar->IsRed());

  // The output is now empty, and this is what lets the machine ask for sugar again.
  TakeProduct();
  EXPECT_FALSE(InputHeld());
  EXPECT_TRUE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), input.icon);
  Drop();
  EXPECT_TRUE(m->isBusy);
}

TEST_F(CandyCottonTest, ADestroyedMachineStopsSpinningAndWobbling) {
  auto m = MakeCandy();
  auto drum = m->rotatingPart, candy = m->candy;
  Drop();
  // The stick is out after 0.1 s and the spin lasts 1 s, so the drum is turning and the stick
  // wobbling at this point.
  Advance(0.3);
  Engine::Object::Destroy(m->gameObject());
  Step(1);
  const auto turn = drum->rotation();
  const auto wobble = candy->rotation();
  const Vector3 bounce = candy->localScale();
  // Longer than a whole cycle of 1.2 s, so a product would have come out if anything were still
  // running.
  Advance(1.5);
  EXPECT_EQ(Products(), 0);
  EXPECT_EQ(drum->rotation(), turn);
  EXPECT_EQ(candy->rotation(), wobble) << "the endless wobble died with the machine";
  EXPECT_EQ(candy->localScale(), bounce);
}

// ---- Donut fryer -----------------------------------------------------------------------------------

TEST_F(ZooMachineTest, ADonutFryerWithoutATrayForTheKindLogsAndStillMakesTheDonuts) {
  CycleTraits traits;
  auto m = Make<Z1_DonutFryer_ProduceMachine>(1, 1, traits);
  // The one tray now belongs to another kind than the input, so the machine finds none for the
  // item dropped next.
  m->animatedParts.front().Type = ItemType::Donut;
  Drop();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Donut fryer machine has no animated part for input kind"));
  // No time has passed since the drop: without a tray there is no animation to wait for, and the
  // product comes out at once.
  EXPECT_EQ(Products(), 1);
  EXPECT_FALSE(m->isBusy);
}

// The parts are used again for the next batch, so parents, places and scales must all return to
// where they were, including the scale of the input slot.
TEST_F(ZooMachineTest, TheDonutFryerPutsEverythingBackAfterFrying) {
  CycleTraits traits;
  auto m = Make<Z1_DonutFryer_ProduceMachine>(1, 1, traits);
  auto& part = m->animatedParts.front();
  const Vector3 donutStart = part.Donuts[0]->localPosition();
  // The machine hides its own tray until a cycle begins. On the drop the two swap: the slot with
  // the brought tray goes to zero and the machine's tray to full size.
  EXPECT_EQ(part.Tray->localScale(), Vector3(0.0f));
  Drop();
  auto* slot = inputHolder->slots.front().get();
  EXPECT_EQ(slot->transform()->localScale(), Vector3(0.0f)) << "the brought tray is hidden";
  EXPECT_EQ(part.Tray->localScale(), Vector3(1.0f));
  // Both jumps are over after 0.2 s and the 1 s wait has begun, so the donuts lie still in the
  // fryer.
  Advance(0.25);
  EXPECT_EQ(part.Donuts[0]->parent(), m->deepFryer.get()) << "the donuts jumped into the fryer";
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, traits.duration));
  EXPECT_EQ(part.Donuts[0]->parent(), part.Tray.get());
  EXPECT_EQ(part.Donuts[0]->localPosition(), donutStart);
  EXPECT_EQ(part.Donuts[0]->localScale(), Vector3(1.0f));
  EXPECT_EQ(part.Plate->localScale(), Vector3(1.0f));
  EXPECT_EQ(part.Tray->localScale(), Vector3(0.0f));
  EXPECT_EQ(slot->transform()->localScale(), Vector3(1.0f));
}

}  // namespace
}  // namespace CinemaTests
