#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FarmFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Locations/FM_Farm/FM_Milk_ProduceMachine.h"

namespace FarmTests {
namespace {

using Core::Interactable::FM_Milk_ProduceMachine;
using Core::Interactable::Recept_ProduceMachine;
using Engine::Vector3;

Core::Characters::Actors::AnimationSelector State(const std::string& name) {
  Core::Characters::Actors::AnimationSelector selector;
  selector.StateName = name;
  return selector;
}

class MilkMachineTest : public FarmTest {
 protected:
  Engine::Ptr<ItemHolder> inputHolder, outputHolder;
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<Engine::Transform> carrot, bitten;
  Engine::Ptr<Engine::ParticleSystem> vfx;

  // One carrot makes one milk; the scene's own durations are the defaults, the carrot's show and
  // bites instant unless `configure` says otherwise.
  Engine::Ptr<FM_Milk_ProduceMachine> MakeMachine(int inputSlots = 2, int outputSlots = 2,
                                                  const std::function<void(FM_Milk_ProduceMachine&)>& configure = {}) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    for (const char* state : {"Idle", "Happy", "Bite", "Spin"}) layer.AddState(state, 1.0f, true);
    auto animal = Engine::GameObject::Create("animal");
    animator = animal->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto driver = animal->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    carrot = Part("carrot");
    bitten = Part("bitten carrot");
    vfx = Part("bite vfx")->gameObject()->AddComponent<Engine::ParticleSystem>();
    vfx->main.playOnAwake = false;

    inputHolder = TestSupport::BuildItemHolder("input", inputSlots);
    outputHolder = TestSupport::BuildItemHolder("output", outputSlots);
    auto go = Engine::GameObject::Create("milk machine");
    go->SetActive(false);
    auto machine = go->AddComponent<FM_Milk_ProduceMachine>();
    machine->output_ItemSpawner = TestSupport::BuildSpawner(outputHolder);
    machine->inputs = {{inputHolder, &carrotFeed}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&carrotFeed, 1}};
    recept->receptOutput = {{&milk, 1}};
    machine->possibleRecepts = {recept};
    machine->characterAnimatorController = driver;
    machine->carrot = carrot;
    machine->biteCarrot = bitten;
    machine->biteVFX = vfx;
    machine->idleAnimationSelector = State("Idle");
    machine->happyAnimationSelector = State("Happy");
    machine->biteAnimationSelector = State("Bite");
    machine->spinAnimationSelector = State("Spin");
    machine->biteStrength = Vector3(0.2f, -0.3f, 0.2f);
    if (configure) configure(*machine);
    go->SetActive(true);
    vfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return machine;
  }

  Engine::Ptr<Item> Feed() { return TestSupport::DropItem(*inputHolder, carrotFeed); }
  int Milk() const { return outputHolder->GetItemCount(milk.type); }
  std::string Animation() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  // Advances to `t` seconds after the start of the test's clock.
  void AdvanceTo(double& now, double t) {
    Advance(t - now);
    now = t;
  }
};

TEST_F(MilkMachineTest, TheCarrotsAreHiddenOnceTheMachineIsCreated) {
  auto m = MakeMachine();
  EXPECT_EQ(carrot->localScale(), Vector3(0.0f));
  EXPECT_EQ(bitten->localScale(), Vector3(0.0f));
  EXPECT_FALSE(m->IsFeeding());
}

// With the defaults and an instant show and bites the feeding lasts 17.6 s; the animal and the
// carrots go through happy, two bites and a spin, and the milk comes out only at the end.
TEST_F(MilkMachineTest, TheFeedingSceneRunsItsStepsInOrderAndTakesSeventeenPointSixSeconds) {
  auto m = MakeMachine();
  Feed();
  ASSERT_TRUE(m->IsFeeding());
  Step();
  EXPECT_EQ(inputHolder->ItemCount(), 0) << "the carrot for the animal has been taken in at once";

  struct Probe {
    double at;
    const char* animation;
    float carrot, bitten;
  };
  const std::vector<Probe> probes = {
      {0.3, "Idle", 0.0f, 0.0f},    // before the carrot shows
      {2.0, "Happy", 1.0f, 0.0f},   // the carrot has popped up
      {4.0, "Idle", 1.0f, 0.0f},    // the pause before the first bite
      {6.0, "Bite", 0.0f, 1.0f},    // the whole carrot replaced by the bitten one
      {9.0, "Idle", 0.0f, 1.0f},    // between the bites
      {12.0, "Bite", 0.0f, 0.0f},   // the second bite ate the rest
      {14.0, "Idle", 0.0f, 0.0f},
      {16.0, "Spin", 0.0f, 0.0f},
  };
  double now = 0.0;
  for (const auto& probe : probes) {
    AdvanceTo(now, probe.at);
    SCOPED_TRACE(testing::Message() << "at " << probe.at << " s");
    EXPECT_EQ(Animation(), probe.animation);
    EXPECT_NEAR(carrot->localScale().y, probe.carrot, 1e-4f);
    EXPECT_NEAR(bitten->localScale().y, probe.bitten, 1e-4f);
    EXPECT_EQ(Milk(), 0);
    EXPECT_TRUE(m->IsFeeding());
  }
  AdvanceTo(now, 17.5);
  EXPECT_EQ(Milk(), 0) << "not before 17.6 s";
  AdvanceTo(now, 17.7);
  EXPECT_EQ(Milk(), 1);
  EXPECT_EQ(Animation(), "Idle");
  EXPECT_FALSE(m->IsFeeding());
  EXPECT_FALSE(m->isBusy);
}

TEST_F(MilkMachineTest, ABiteChangesTheCarrotByItsStrengthAfterItsDelayWhileTheEffectPlaysAtOnce) {
  MakeMachine(2, 2, [](FM_Milk_ProduceMachine& m) {
    m.carrotShowDuration = 0.2f;
    m.delayBeforeBite = 0.2f;
    m.biteDuration = 0.4f;
  });
  Feed();
  // The carrot shows from 0.5 s to 0.7 s; the first bite starts at 4.7 s.
  double now = 0.0;
  AdvanceTo(now, 4.75);
  EXPECT_EQ(Animation(), "Bite");
  EXPECT_TRUE(vfx->isPlaying()) << "the effect starts with the bite";
  EXPECT_NEAR(carrot->localScale().y, 1.0f, 1e-4f) << "the carrot waits for the bite's delay";
  // Three quarters through the bite (frames make the times approximate).
  AdvanceTo(now, 5.2);
  EXPECT_NEAR(carrot->localScale().x, 1.15f, 0.05f);
  EXPECT_NEAR(carrot->localScale().y, 0.775f, 0.05f);
  // Swapped at 5.3 s: the bitten carrot starts at 1 + strength and shrinks to 1 over the bite.
  AdvanceTo(now, 5.4);
  EXPECT_EQ(carrot->localScale(), Vector3(0.0f));
  EXPECT_GT(bitten->localScale().y, 0.7f);
  EXPECT_LT(bitten->localScale().y, 1.0f);
  EXPECT_GT(bitten->localScale().x, 1.0f);
  EXPECT_LT(bitten->localScale().x, 1.2f);
  AdvanceTo(now, 5.8);
  EXPECT_EQ(bitten->localScale(), Vector3(1.0f));
  vfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);

  // Second bite from 11.7 s (3 s of animation and 3 s between the bites): it plays the effect again.
  AdvanceTo(now, 11.75);
  EXPECT_TRUE(vfx->isPlaying());
  // The show, two bites and the bitten carrot's shrink add 0.2 + 0.6 + 0.4 + 0.6 s: milk at 19.4 s.
  AdvanceTo(now, 19.35);
  EXPECT_EQ(Milk(), 0);
  AdvanceTo(now, 19.45);
  EXPECT_EQ(Milk(), 1);
}

TEST_F(MilkMachineTest, TheNextFeedingStartsAfterTheMilkIsOutWithTheCarrotsHiddenBetween) {
  auto m = MakeMachine(2, 2);
  Feed();
  Feed();
  Advance(17.7);
  EXPECT_EQ(Milk(), 1);
  EXPECT_EQ(inputHolder->ItemCount(), 0) << "the second carrot went in once the first milk was out";
  EXPECT_TRUE(m->IsFeeding());
  EXPECT_EQ(carrot->localScale(), Vector3(0.0f));
  EXPECT_EQ(bitten->localScale(), Vector3(0.0f));
  Advance(17.6);
  EXPECT_EQ(Milk(), 2);
  EXPECT_FALSE(m->IsFeeding());
}

TEST_F(MilkMachineTest, AFullOutputKeepsTheCarrotForLater) {
  auto m = MakeMachine(2, 1);
  Feed();
  Advance(17.7);
  Feed();
  Advance(20.0);
  EXPECT_EQ(Milk(), 1);
  EXPECT_EQ(inputHolder->ItemCount(), 1);
  EXPECT_FALSE(m->IsFeeding());
}

// A machine removed mid-feeding leaves the animal and its carrots as they are and makes no milk.
TEST_F(MilkMachineTest, ADestroyedMachineDropsItsFeeding) {
  auto m = MakeMachine();
  Feed();
  Advance(2.0);
  ASSERT_EQ(Animation(), "Happy");
  Engine::Object::Destroy(m.get());
  Step();
  Advance(20.0);
  EXPECT_EQ(Animation(), "Happy");
  EXPECT_NEAR(carrot->localScale().y, 1.0f, 1e-4f);
  EXPECT_EQ(bitten->localScale(), Vector3(0.0f));
  EXPECT_EQ(Milk(), 0);
}

}  // namespace
}  // namespace FarmTests
