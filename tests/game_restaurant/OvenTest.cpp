/*
 * Checks how the oven's door follows both visitors and batches, and how its hum, shaking and final
 * ding follow a batch. Visitors open the door by entering the area and shut it by leaving, while a
 * batch shuts it at its start and opens it at its end whether or not somebody is there. The door,
 * the area and the shaking body are objects apart from the oven. They survive its destruction,
 * which lets the last test check that the oven has let go of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/RS_Restaurant/RS_Oven_ProduceMachine.h"
#include "test_support/GameTestDoubles.h"

namespace RestaurantTests {
namespace {

using Core::Characters::CharacterType;
using Core::DoorsSystem::OneSideRotateDoor;
using Core::Effects::LoopShakeEffect;
using Core::Interactions::InteractableArea;
using Core::Locations::RS_Restaurant::RS_Oven_ProduceMachine;
using Engine::Vector3;

class OvenTest : public KitchenTest {
 protected:
  Engine::Ptr<InteractableArea> area;
  Engine::Ptr<Engine::Transform> flap;
  Engine::Ptr<OneSideRotateDoor> door;
  Engine::Ptr<LoopShakeEffect> shake;
  Engine::Ptr<TestSupport::TestWorker> cook;
  // Longer than the 2 s bake, so the hum falls silent because it is stopped, not because it has
  // run out.
  std::shared_ptr<::Audio::AudioData> hum = Sound("hum", 30.0f);
  std::shared_ptr<::Audio::AudioData> ding = Sound("ding", 5.0f);

  // The door swings 90 degrees in 0.3 s; a batch bakes for 2 s.
  Engine::Ptr<RS_Oven_ProduceMachine> MakeOven() {
    area = Part("oven area")->gameObject()->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player | CharacterType::Assistant;
    flap = Part("flap");
    door = Part("door")->gameObject()->AddComponent<OneSideRotateDoor>();
    // The door component turns the flap, not its own object, so the tests read the flap's angle.
    door->targetTransform = {flap};
    door->targetRotation = Vector3(0.0f, 90.0f, 0.0f);
    shake = Part("body")->gameObject()->AddComponent<LoopShakeEffect>();
    shake->shakeAnimPreset.scale = Vector3(0.1f);
    cook = Part("cook")->gameObject()->AddComponent<TestSupport::TestWorker>();
    return MakeKitchen<RS_Oven_ProduceMachine>([&](RS_Oven_ProduceMachine& o) {
      o.interactableArea = area;
      o.produceTime = 2.0f;
      o.door = door;
      o.shakeEffect = shake;
      o.processSFX = hum.get();
      o.doneSFX = ding.get();
    });
  }
  // Within one degree of the full 90. A door caught in mid-swing is neither open nor shut, so a
  // check made too early fails both ways.
  bool DoorOpen() const { return std::abs(flap->localEulerAngles().y - 90.0f) < 1.0f; }
  bool DoorShut() const { return std::abs(flap->localEulerAngles().y) < 1.0f; }
  // The cook walks up and away: open while there, shut once gone.
  void VisitAndLeave() {
  area->Interact(cook.get());
  // 0.4 s leaves a margin over the 0.3 s swing.
  Advance(0.4);
  EXPECT_TRUE(DoorOpen());
  area->StopInteract(cook.get());
  Advance(0.4);
  EXPECT_TRUE(DoorShut());
  }
};

TEST_F(OvenTest, TheDoorOpensForWhoeverWalksUpAndClosesAsTheyLeave) {
  MakeOven();
  VisitAndLeave();
}

TEST_F(OvenTest, ABatchShutsTheDoorHumsAndShakesThenOpensItWithNobodyThere) {
  auto o = MakeOven();
  // The cook arrives right before the input drops, so the door is told to open and then to shut in
  // the same frame; the batch must win.
  area->Interact(cook.get());
  Drop();
  ASSERT_TRUE(o->IsBaking());
  ExpectCooking();
  EXPECT_TRUE(shake->IsPlaying());
  Advance(0.4);
  EXPECT_TRUE(DoorShut()) << "the batch shuts it even with the cook there";
  EXPECT_EQ(Playing(*door), (std::vector<std::string>{"hum"})) << "the hum plays at the door";
  // Leaving during the bake must not disturb the batch, and it empties the area, so the door's
  // later opening cannot be due to a visitor.
  area->StopInteract(cook.get());
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 2.0));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 2.0, 0.04);
  EXPECT_FALSE(shake->IsPlaying());
  // The list holds the ding alone, so the hum has ended by the time the product is out.
  EXPECT_EQ(Playing(*door), (std::vector<std::string>{"ding"}));
  Advance(0.4);
  EXPECT_TRUE(DoorOpen()) << "open at the batch's end though nobody stands at the oven";
  ExpectWaiting();

  // It stays open until the next visitor leaves.
  VisitAndLeave();
}

TEST_F(OvenTest, ADestroyedOvenDropsItsBatchAndLeavesTheArea) {
  auto o = MakeOven();
  Drop();
  // Half of the 2 s bake; the 2 s after the destruction run well past the time at which the
  // product would have come.
  Advance(1.0);
  Engine::Object::Destroy(o->gameObject());
  Step();
  Advance(2.0);
  EXPECT_EQ(Products(), 0);
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1);
  EXPECT_TRUE(Playing(*door).empty()) << "the hum stops with the oven";
  // The area still works without the oven, so a handler left behind would open the door here.
  area->Interact(cook.get());
  Advance(0.4);
  EXPECT_TRUE(DoorShut()) << "no longer listening to the area";
}

}  // namespace
}  // namespace RestaurantTests
