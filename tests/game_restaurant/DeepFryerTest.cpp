/*
 * Follows one batch through the deep fryer, from the dropped input to the finished product, and
 * checks basket, cheese, bar, sound and bubbles along the way. The fixture supplies the parts and
 * short durations, and the shared kitchen base supplies the holders and the progress bar. The
 * input stays in its holder, hidden by scaling its slot to zero, until the batch ends. Destroying
 * the fryer midway must therefore leave that input unused and give no product.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Locations/RS_Restaurant/RS_DeepFryer_ProduceMachine.h"

namespace RestaurantTests {
namespace {

using Core::Locations::RS_Restaurant::RS_DeepFryer_ProduceMachine;
using Engine::Vector3;

class DeepFryerTest : public KitchenTest {
 protected:
  Engine::Ptr<Engine::Transform> basket, cheese;
  Engine::Ptr<Engine::ParticleSystem> bubbles;
  std::shared_ptr<::Audio::AudioData> sizzle = Sound("sizzle", 30.0f);

  // The basket dips 0.5 m down in 0.1 s, jolts twice for 0.2 s and rises in 0.1 s: a batch is
  // 1 + 0.1 + 0.4 + 0.1 + 2 + 0.35 = 3.95 s.
  Engine::Ptr<RS_DeepFryer_ProduceMachine> MakeFryer() {
    basket = Part("basket");
    basket->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    cheese = Part("cheese");
    // Starts invisible; the fryer scales it to 1 when a batch begins and back to 0 at the end.
    cheese->SetLocalScale(Vector3(0.0f));
    bubbles = Effect("bubbles");
    return MakeKitchen<RS_DeepFryer_ProduceMachine>([&](RS_DeepFryer_ProduceMachine& f) {
      f.deepFryer = basket;
      f.cheese = cheese;
      // From its start at height 1 the basket dips to 0.5.
      f.moveOffset = Vector3(0.0f, -0.5f, 0.0f);
      f.moveDuration = 0.1f;
      f.positionAnimPreset.strength = Vector3(0.0f, 0.1f, 0.0f);
      f.positionAnimPreset.duration = 0.2f;
      f.loopCount = 2;
      f.produceVFX = bubbles;
      f.produceSFX = sizzle.get();
    });
  }
};

TEST_F(DeepFryerTest, WaitsWithARedBarShowingTheMissingInput) {
  auto f = MakeFryer();
  // MakeFryer sets no produce time, so the timings in these tests rest on this value of 2 s.
  EXPECT_EQ(f->produceTime, 2.0f);
  EXPECT_EQ(f->inputItemHolder, inputHolder) << "the first input's holder";
  ExpectWaiting();
}

TEST_F(DeepFryerTest, FriesInTheBasketThenTheCheeseShrinksAndTheBatchComesOut) {
  auto f = MakeFryer();
  auto item = Drop();
  ASSERT_TRUE(f->isBusy);
  ExpectCooking();
  auto slot = inputHolder->Slots().front()->transform();
  EXPECT_EQ(slot->localScale(), Vector3(0.0f)) << "the input is hidden in the basket";
  EXPECT_EQ(cheese->localScale(), Vector3(1.0f));
  Step();
  EXPECT_TRUE(bubbles->isPlaying());
  EXPECT_EQ(Playing(*f), (std::vector<std::string>{"sizzle"}));
  // Takes off the frame already spent by Step, so the clock stands at 1.0 s, half of the 2 s
  // produce time.
  Advance(1.0 - Engine::Time::deltaTime());
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.03f) << "filled over the produce time";
  EXPECT_EQ(basket->localPosition().y, 1.0f) << "the basket waits a second";
  Advance(0.1);
  EXPECT_NEAR(basket->localPosition().y, 0.5f, 0.03f);
  // Two jolts of 0.2 s and the rise of 0.1 s, which brings the clock to 1.6 s.
  Advance(0.5);
  EXPECT_NEAR(basket->localPosition().y, 1.0f, 0.001f) << "back at its start";
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1) << "the input is used only at the end";
  // The 2 s wait ends at 3.6 s and the clock now shows 3.65 s, just inside the 0.35 s in which the
  // cheese shrinks. The product follows at 3.95 s.
  Advance(2.05);
  EXPECT_FALSE(bubbles->isEmitting());
  EXPECT_TRUE(Playing(*f).empty());
  EXPECT_EQ(Products(), 0) << "the cheese is still shrinking";
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 0.4));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 3.95, 0.04);
  EXPECT_EQ(cheese->localScale(), Vector3(0.0f));
  // The slot, not the item, was scaled away, so it has to come back to 1 or the next input would
  // be invisible.
  EXPECT_EQ(slot->localScale(), Vector3(1.0f));
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 0);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "despawned at once";
  EXPECT_FALSE(f->isBusy);
  ExpectWaiting();
}

TEST_F(DeepFryerTest, ADestroyedFryerDropsItsBatch) {
  auto f = MakeFryer();
  Drop();
  Advance(1.5);
  Engine::Object::Destroy(f->gameObject());
  // At 2.1 s the bar's own filling over 2 s has finished, so a tween still playing would belong to
  // the destroyed batch.
  Advance(0.6);
  EXPECT_EQ(Engine::Tweening::DOTween::TotalPlayingTweens(), 0) << "nothing of the batch is left running, once the bar is full";
  // Takes the clock past the 3.95 s at which the batch would have delivered.
  Advance(4.0);
  EXPECT_EQ(Products(), 0);
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1);
}

}  // namespace
}  // namespace RestaurantTests
