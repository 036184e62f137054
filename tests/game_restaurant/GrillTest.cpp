/*
 * Checks how the grill divides its produce time into two halves of scale pulses with a toss
 * between them, and what that does to the item. The number of pulses decides the scale at which
 * the item enters the toss, so odd, even and zero counts each have a test. The pulses, the toss
 * and the sizzle act on the dropped item itself, which the tests read directly. The last two tests
 * cover what becomes of the item after a batch and when the grill is destroyed during one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Locations/RS_Restaurant/RS_GrillProduceMachine.h"

namespace RestaurantTests {
namespace {

using Core::Locations::RS_Restaurant::RS_GrillProduceMachine;
using Engine::Vector3;

class GrillTest : public KitchenTest {
 protected:
  Engine::Ptr<Engine::ParticleSystem> fire;
  std::shared_ptr<::Audio::AudioData> sizzle = Sound("grill", 30.0f);

  // Pulses of +0.5 in 0.25 s; stretch and squash change nothing in 0.1 s each; the toss takes the
  // default 2 x 0.25 s and the return to scale 1 takes 0.2 s. Between the pulses: 1.0 s.
  Engine::Ptr<RS_GrillProduceMachine> MakeGrill(float produceTime) {
    fire = Effect("fire");
    return MakeKitchen<RS_GrillProduceMachine>([&](RS_GrillProduceMachine& g) {
      g.produceTime = produceTime;
      g.fryStrength = Vector3(0.5f);
      g.fryDuration = 0.25f;
      g.stretchDuration = 0.1f;
      g.squashDuration = 0.1f;
      g.toOriginalScaleTime = 0.2f;
      g.fireVfx = fire;
      g.frySFX = sizzle.get();
    });
  }
};

TEST_F(GrillTest, PulsesTheWholeHalvesOfTheProduceTimeThatFitTheFryDuration) {
  struct Case {
    float produceTime;
    int pulses;
  };
  for (const Case& c : {Case{2.0f, 4}, Case{1.5f, 3}, Case{0.5f, 1}, Case{0.4f, 0}}) {
    auto g = MakeGrill(c.produceTime);
    EXPECT_EQ(g->PulseCount(), c.pulses) << c.produceTime;
  }
}

TEST_F(GrillTest, AHalfShorterThanTheFryDurationDoesNoPulsesOnlyTheTossAndTheReturn) {
  auto g = MakeGrill(0.4f);
  // MakeGrill leaves both toss values alone; the height and times below depend on them.
  EXPECT_EQ(g->throwUpTime, 0.25f);
  EXPECT_EQ(g->throwUpStrength, 1.5f);
  auto item = Drop();
  ASSERT_TRUE(g->IsGrilling());
  ExpectCooking();
  Step();
  EXPECT_TRUE(fire->isPlaying());
  EXPECT_EQ(Playing(*item), (std::vector<std::string>{"grill"})) << "the sizzle plays at the item";
  // Still within the 0.2 s of stretch and squash, where a pulse would already show as a scale
  // above 1.
  Advance(0.15);
  EXPECT_EQ(item->transform()->localScale(), Vector3(1.0f)) << "no pulse";
  const float y = 0.0f;
  // The toss starts after stretch and squash, 0.2 s in; its top is 0.25 s later, half turned.
  Advance(0.3 - Engine::Time::deltaTime());
  EXPECT_NEAR(item->transform()->localPosition().y, y + 1.5f, 0.05f);
  EXPECT_NEAR(std::abs(item->transform()->localEulerAngles().z), 180.0f, 8.0f);
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 1.0));
  // Stretch and squash 0.2 s, toss 0.5 s, stretch 0.1 s and return 0.2 s make 1.0 s, although the
  // produce time is 0.4 s.
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 0.2 + 0.5 + 0.1 + 0.2, 0.04);
  EXPECT_FALSE(fire->isEmitting());
  EXPECT_TRUE(Playing(*item).empty());
}

TEST_F(GrillTest, AnOddPulseCountLeavesTheItemAtItsChangedScaleUntilItReturnsToOne) {
  auto g = MakeGrill(0.5f);
  auto item = Drop();
  const auto scale = [&] { return item->transform()->localScale().x; };
  // Half of 0.5 s holds one pulse of 0.25 s, which takes the scale from 1 to 1.5.
  Advance(0.25);
  EXPECT_NEAR(scale(), 1.5f, 0.01f) << "one pulse out, none back";
  // Stretch, squash, toss and stretch take 0.1 + 0.1 + 0.5 + 0.1 = 0.8 s, so the clock is at 1.05
  // s, where the return to 1 begins.
  Advance(0.8);
  EXPECT_NEAR(scale(), 1.5f, 0.01f) << "stretch, squash, toss and stretch keep it";
  Advance(0.2);
  EXPECT_NEAR(scale(), 1.0f, 0.01f) << "returned to scale 1";
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 0.4));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 0.25 + 1.0 + 0.25, 0.04);
  EXPECT_NEAR(scale(), 1.5f, 0.01f) << "the second half ends out too";
}

TEST_F(GrillTest, AnEvenPulseCountComesBackToItsScaleBeforeTheStretch) {
  // Half of 1.0 s holds two pulses: out to 1.5 at 0.25 s and back to 1 at 0.5 s.
  auto g = MakeGrill(1.0f);
  auto item = Drop();
  Advance(0.25);
  EXPECT_NEAR(item->transform()->localScale().x, 1.5f, 0.01f);
  Advance(0.25);
  EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 0.01f);
}

TEST_F(GrillTest, TheUsedItemShrinksAwayAndIsDespawned) {
  auto g = MakeGrill(0.4f);
  auto item = Drop();
  // The product appears and the input leaves the holder's count before the item has vanished; the
  // item then shrinks on its own and is despawned.
  ASSERT_TRUE(RunUntil([&] { return Products() == 1; }, 2.0));
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 0);
  EXPECT_TRUE(item->gameObject()->activeSelf()) << "still shrinking";
  Advance(0.175);
  EXPECT_GT(item->transform()->localScale().x, 0.0f);
  EXPECT_LT(item->transform()->localScale().x, 1.0f);
  Advance(0.2);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(GrillTest, ADestroyedGrillDropsItsBatch) {
  auto g = MakeGrill(0.5f);
  Drop();
  // The pulse, stretch and squash end at 0.45 s, so the toss has just begun when the grill is
  // destroyed.
  Advance(0.5);
  Engine::Object::Destroy(g->gameObject());
  Step();
  // The tweens move the item, which outlives the grill, so they have to be stopped with it.
  EXPECT_EQ(Engine::Tweening::DOTween::TotalPlayingTweens(), 0);
  Advance(3.0);
  EXPECT_EQ(Products(), 0);
  EXPECT_EQ(inputHolder->GetItemCount(input.type), 1);
}

}  // namespace
}  // namespace RestaurantTests
