/*
 * Runs the popcorn machine through whole batches on simulated time and checks its moving parts,
 * particles, sound and output against the durations set in MakePopcorn. Dropping an input starts
 * the cooking, three bobs later the product comes out, and from then on the heap shrinks. The
 * parts are kept as fixture fields, so the tests measure scales and positions directly while
 * Advance and RunUntil move the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CinemaFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Locations/CN_Cinema/CN_PopcornMachine.h"

namespace CinemaTests {
namespace {

using Core::Interactable::CN_PopcornMachine;
using Engine::Vector3;

// A bob rises and falls back within its duration.
Engine::AnimationCurve Bob() {
  // The curve starts and ends at 0 and peaks at 1 half-way, so a 0.2 s bob is at full stretch
  // after 0.1 s and leaves no offset behind.
  Engine::AnimationCurve curve;
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(0.5f, 1.0f);
  curve.AddKey(1.0f, 0.0f);
  return curve;
}

class PopcornTest : public MachineTest {
 protected:
  Engine::Ptr<Engine::Transform> body, heap, cups;
  Engine::Ptr<Engine::ParticleSystem> particle;
  // The clip is far longer than the 0.6 s of cooking, so silence afterwards means the sound was
  // stopped and did not just run out.
  std::shared_ptr<::Audio::AudioData> sizzle = Sound("sizzle", 30.0f);

  // Three bobs of 0.2 s; the heap fills in 0.5 s and empties in 1 s.
  Engine::Ptr<CN_PopcornMachine> MakePopcorn(int outputSlots = 2) {
    // The parts are made outside the machine's object and handed over in the configure step,
    // before the machine wakes. Two output slots by default leave room for a second batch while
    // the first product is still there.
    body = Part("body");
    heap = Part("heap");
    heap->SetLocalScale(Vector3(0.0f));
    cups = Part("cups");
    cups->SetLocalPosition(Vector3(0.0f, 2.0f, 0.0f));
    particle = Part("particle")->gameObject()->AddComponent<Engine::ParticleSystem>();
    particle->main.playOnAwake = false;
    auto m = MakeMachine<CN_PopcornMachine>(2, outputSlots, [&](CN_PopcornMachine& p) {
      p.popcornMachine = body;
      p.poppingMesh = heap;
      p.popcornSlotsParent = cups;
      p.coockingParticle = particle;
      p.cookingSounds = {sizzle.get()};
      p.pocornCupOffset = 0.3f;
      p.shakeScale = Vector3(0.2f, 0.1f, 0.2f);
      p.shakeDuration = 0.2f;
      p.shakeEase = Bob();
      p.loopCount = 3;
      p.poppingDuration = 0.5f;
      p.removePoppingDuration = 1.0f;
    });
    // Clears the particles after the machine has woken, so that isPlaying in a test comes from the
    // cooking.
    particle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return m;
  }
  float Heap() const { return heap->localScale().y; }
};

TEST_F(PopcornTest, CooksForItsBobsWhileTheHeapGrowsThenPutsTheBatchOutAndEmptiesTheHeap) {
  auto m = MakePopcorn();
  Drop();
  ASSERT_TRUE(m->isBusy);
  EXPECT_TRUE(m->IsCooking());
  Step();
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_EQ(Playing(*m), (std::vector<std::string>{"sizzle"}));

  // Half-way through the first bob the body and the cups are at their peak.
  Advance(0.1 - Engine::Time::deltaTime());
  // One step has already passed, so it is taken off the 0.1 s. At the peak the body is 1 + 0.2 =
  // 1.2 wide and the cups are at 2 + 0.3 = 2.3.
  EXPECT_NEAR(body->localScale().x, 1.2f, 0.02f);
  EXPECT_NEAR(cups->localPosition().y, 2.3f, 0.03f);
  EXPECT_NEAR(Heap(), 0.1f / 0.5f, 0.04f);
  EXPECT_EQ(heap->localScale().x, heap->localScale().z) << "the heap grows on all axes";
  Advance(0.4);
  EXPECT_EQ(Heap(), 1.0f) << "full after its popping duration";
  EXPECT_EQ(Products(), 0) << "three bobs of 0.2 s are not over";

  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 0.2));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 0.6, 0.04);
  EXPECT_FALSE(particle->isEmitting());
  EXPECT_TRUE(Playing(*m).empty()) << "the cooking sound stops with the cooking";
  EXPECT_FALSE(m->IsCooking());
  EXPECT_FALSE(m->isBusy);
  Advance(0.5);
  // Emptying takes 1 s, so half the heap is left after 0.5 s; the next 0.55 s goes just past the
  // end, where the scale must be exactly 0.
  EXPECT_NEAR(Heap(), 0.5f, 0.04f);
  Advance(0.55);
  EXPECT_EQ(Heap(), 0.0f);
}

TEST_F(PopcornTest, ABatchStartedWhileTheHeapShrinksGrowsItAgainFromItsSize) {
  auto m = MakePopcorn();
  Drop();
  EXPECT_TRUE(RunUntil([&] { return Products() == 1; }, 1.0));
  Advance(0.4);
  // About 0.6 is left after 0.4 s of shrinking. The bounds below make sure that the new batch
  // really starts from a part-filled heap.
  const float left = Heap();
  ASSERT_GT(left, 0.5f);
  ASSERT_LT(left, 0.7f);
  Drop();
  ASSERT_TRUE(m->IsCooking());
  float lowest = left;
  double fullAt = -1.0;
  const double start = Engine::Time::timeAsDouble();
  // The loop gives up after 1 s; fullAt then stays at -1 and the last check fails instead of the
  // test hanging.
  while (fullAt < 0.0 && Engine::Time::timeAsDouble() - start < 1.0) {
    Step();
    lowest = std::min(lowest, Heap());
    if (Heap() == 1.0f) fullAt = Engine::Time::timeAsDouble() - start;
  }
  EXPECT_GE(lowest, left) << "never back to empty";
  // Only the missing part is popped: (1 - left) of the 0.5 s.
  EXPECT_NEAR(fullAt, (1.0f - left) * 0.5f, 0.04);
}

TEST_F(PopcornTest, ADestroyedMachineMidCookingPutsNothingOut) {
  auto m = MakePopcorn();
  Drop();
  // Half of the 0.6 s of cooking is done here, and the 2 s that follow are well past the moment
  // the batch would have come out.
  Advance(0.3);
  Engine::Object::Destroy(m->gameObject());
  Advance(2.0);
  EXPECT_EQ(Products(), 0);
}

}  // namespace
}  // namespace CinemaTests
