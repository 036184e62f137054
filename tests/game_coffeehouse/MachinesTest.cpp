/*
 * Runs the coffee house's bakery and coffee machine through the same checks, since both turn one
 * item from each of two holders into one product. Each test builds a machine, feeds it a pair and
 * advances simulated time: a 0.6 s delay, then a shake of the body, 3 s for the bakery and 2 s for
 * the coffee machine, and then the product. Smoke, the strength of the shake, sound and the
 * product count are compared with that timeline. The cases share one fixture, so each machine is
 * destroyed before the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_BakeryMachine.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_CoffeeMachine.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

// The machines' two-input base is kept for the machines that still use it.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using namespace Engine;
using Core::Interactable::OneToOne_ProduceMachine;
using Core::InteractableItems::ItemHolder;
using Core::Locations::C1_CoffeeHouse::C1_BakeryMachine;
using Core::Locations::C1_CoffeeHouse::C1_CoffeeMachine;

namespace {

// The base's fixed delay from taking the inputs to the product step.
constexpr double kProduceDelay = 0.6;

class CoffeeHouseMachinesTest : public TestSupport::WorldTest {
 protected:
  enum class Kind { Bakery, Coffee };

  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(flour, {.type = ItemType::Flour, .key = "test_flour"});
    TestSupport::DefineItemKind(water, {.type = ItemType::WaterBottle, .key = "test_water"});
    TestSupport::DefineItemKind(beans, {.type = ItemType::Coffee, .key = "test_beans"});
    TestSupport::DefineItemKind(croissant, {.type = ItemType::Croissant, .key = "test_croissant"});
    TestSupport::DefineItemKind(cup, {.type = ItemType::CoffeeCup, .key = "test_cup"});
    hiss.audioKey = ::Audio::AudioKey::Coffee_Machine;
    hiss.audioClip = AudioClip::Create("hiss", 0.5f);
    // The service stores a pointer to the fixture's own sound data, which allows the sound test to
    // compare addresses.
    audio.audioDictionary[::Audio::AudioKey::Coffee_Machine] = &hiss;
    ::Infrastructure::Services::AudioService::Instance = &audio;
  }
  // The global pointer refers to a member of this fixture, so it is cleared before the world is
  // torn down and the member goes away.
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    WorldTest::TearDown();
  }

  // The bakery (flour and water into croissants) or the coffee machine (beans and water into
  // cups), with a shaking body and a smoke effect; `sounds` are the coffee machine's.
  Ptr<OneToOne_ProduceMachine> Build(Kind kind, std::vector<::Audio::AudioKey> sounds = {}) {
    // Can be called several times in one test. Each call points the fields at a new machine and
    // new holders, so the product count starts again at zero, while the spawn counter has to be
    // reset by the test.
    const bool bakery = kind == Kind::Bakery;
    first = TestSupport::BuildItemHolder("First", 2);
    second = TestSupport::BuildItemHolder("Second", 2);
    output = TestSupport::BuildItemHolder("Output", 3);
    root = GameObject::Create(bakery ? "Bakery" : "Coffee Machine");
    // Kept inactive until the inputs, the output and the effects are assigned, so the machine does
    // not wake up half configured.
    root->SetActive(false);
    body = GameObject::Create("Body")->transform();
    body->SetParent(root->transform(), false);
    body->SetLocalPosition(Vector3(0, 1, 0));
    auto smokeGo = GameObject::Create("Smoke");
    smokeGo->SetActive(false);
    smoke = smokeGo->AddComponent<ParticleSystem>();
    smoke->main.playOnAwake = false;
    smokeGo->SetActive(true);
    Ptr<OneToOne_ProduceMachine> machine;
    if (bakery) {
      auto m = root->AddComponent<C1_BakeryMachine>();
      m->bakeryMachine = body;
      m->smokeVfx = smoke;
      machine = m;
    } else {
      auto m = root->AddComponent<C1_CoffeeMachine>();
      m->coffeeMachine = body;
      m->smokeVfx = smoke;
      m->coffeeMachineSounds = std::move(sounds);
      machine = m;
    }
    // Both machines share the two-input base that holds the holders and item types, so the wiring
    // below is written once for either kind.
    auto* two = dynamic_cast<Core::Interactable::TwoToOne_ProduceMachine*>(machine.get());
    two->firstInput_ItemsHolder = first;
    two->firstInput_ItemType = bakery ? flour.type : beans.type;
    two->secondInput_ItemsHolder = second;
    two->secondInput_ItemType = water.type;
    two->output_ItemSpawner = TestSupport::BuildSpawner(output, bakery ? &croissant : &cup);
    root->SetActive(true);
    machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType) { ++spawned; });
    return machine;
  }
  void FeedPair(Kind kind) {
    TestSupport::DropItem(*first, kind == Kind::Bakery ? flour : beans);
    TestSupport::DropItem(*second, water);
  }
  int Products() const { return output->ItemCount(); }

  // How far the body strays from its rest over `seconds`, frame by frame.
  struct Stray {
    float position = 0.0f;
    float scale = 0.0f;
    float degrees = 0.0f;
  };
  // Steps frame by frame, about 180 times for 3 s, and keeps the largest deviation of each kind.
  // The rest position must match the one the body is given when it is built; scale is measured on
  // the axis that strays furthest from 1.
  Stray Watch(double seconds) {
    Stray most;
    const Vector3 restPosition(0, 1, 0);
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
      Step(1);
      most.position = std::max(most.position, Magnitude(body->localPosition() - restPosition));
      const Vector3 scale = body->localScale();
      most.scale = std::max({most.scale, std::fabs(scale.x - 1.0f), std::fabs(scale.y - 1.0f), std::fabs(scale.z - 1.0f)});
      most.degrees = std::max(most.degrees, Engine::Angle(Quat::identity, body->localRotation()));
    }
    return most;
  }

  ItemData flour, water, beans, croissant, cup;
  Ptr<ItemHolder> first, second, output;
  Ptr<GameObject> root;
  Ptr<Transform> body;
  Ptr<ParticleSystem> smoke;
  ::Audio::AudioData hiss;
  ::Infrastructure::Services::AudioService audio;
  int spawned = 0;
};

TEST_F(CoffeeHouseMachinesTest, EachProductComesOutWhenTheBodysShakeEndsAndTheNextPairFollows) {
  struct Case {
    const char* name;
    Kind kind;
    double shake;
  };
  // The bakery's product is due at 0.6 + 3.0 = 3.6 s and the coffee machine's at 0.6 + 2.0 = 2.6
  // s. Each check sits 0.05 s before or after a border.
  for (const Case& c : {Case{"bakery", Kind::Bakery, 3.0}, Case{"coffee machine", Kind::Coffee, 2.0}}) {
    SCOPED_TRACE(c.name);
    spawned = 0;
    Build(c.kind);
    FeedPair(c.kind);
    // A second pair waits in the holders, which have room for two items each, so the machine has
    // to start again by itself.
    FeedPair(c.kind);
    Advance(kProduceDelay - 0.05);
    EXPECT_FALSE(smoke->isPlaying());
    Advance(0.1);
    EXPECT_TRUE(smoke->isPlaying()) << "the smoke starts with the shake";
    // Now 0.05 s before the end of the shake, at 3.55 s for the bakery, so the product must still
    // be missing.
    Advance(c.shake - 0.1);
    EXPECT_EQ(Products(), 0);
    EXPECT_TRUE(smoke->isPlaying());
    Advance(0.1);
    EXPECT_EQ(Products(), 1);
    EXPECT_EQ(spawned, 1);
    // One more full cycle. It ends at 7.25 s for the bakery, 0.05 s after the second product is
    // due at 7.2 s, which leaves no room for a pause between batches.
    Advance(kProduceDelay + c.shake);
    EXPECT_EQ(Products(), 2);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_NEAR(Magnitude(body->localPosition() - Vector3(0, 1, 0)), 0.0f, 1e-5f) << "the shake fades out to rest";
    EXPECT_NEAR(Engine::Angle(Quat::identity, body->localRotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(body->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The old machine is removed and a frame is run, so that it can't act during the next case.
    Object::Destroy(root.get());
    Step(1);
  }
}

TEST_F(CoffeeHouseMachinesTest, TheBakeryShakesPlaceAndSizeTheCoffeeMachineOnlyItsTurn) {
  struct Case {
    const char* name;
    Kind kind;
    double shake;
    Stray strength;
  };
  // The strengths are listed as position, scale and degrees. The bakery moves by up to 0.1 and
  // scales by up to 0.05 without turning; the coffee machine turns by up to 10 degrees and does
  // nothing else.
  for (const Case& c : {Case{"bakery", Kind::Bakery, 3.0, {0.1f, 0.05f, 0.0f}},
                        Case{"coffee machine", Kind::Coffee, 2.0, {0.0f, 0.0f, 10.0f}}}) {
    SCOPED_TRACE(c.name);
    Build(c.kind);
    FeedPair(c.kind);
    // Starts watching 0.01 s into the shake, so the strong early swings are included.
    Advance(kProduceDelay + 0.01);
    const Stray seen = Watch(c.shake);
    // A shake reaches close to its strength early on and never beyond it.
    auto within = [](float seen, float strength) {
      // With a strength of 10 the largest deviation must lie above 5 and at most at 10.2, as 2 %
      // is allowed for rounding. A strength of zero means that the body must not move in that way
      // at all.
      return strength == 0.0f ? seen < 1e-5f : seen > strength * 0.5f && seen <= strength * 1.02f;
    };
    EXPECT_TRUE(within(seen.position, c.strength.position)) << seen.position;
    EXPECT_TRUE(within(seen.scale, c.strength.scale)) << seen.scale;
    EXPECT_TRUE(within(seen.degrees, c.strength.degrees)) << seen.degrees;
    Object::Destroy(root.get());
    Step(1);
  }
}

TEST_F(CoffeeHouseMachinesTest, TheCoffeeMachinePlaysOneOfItsSoundsAtEachCupAndNoneWithoutAList) {
  for (bool withSounds : {false, true}) {
    SCOPED_TRACE(withSounds);
    std::vector<::Audio::AudioKey> sounds;
    if (withSounds) sounds = {::Audio::AudioKey::Coffee_Machine};
    Build(Kind::Coffee, sounds);
    FeedPair(Kind::Coffee);
    // Just after the shake begins at 0.6 s, and long before the cup is out at 2.6 s.
    Advance(kProduceDelay + 0.05);
    auto player = root->GetComponentInChildren<::Audio::AudioPlayer>();
    // A player under the machine's root shows that a sound was started. Without a list none may be
    // created.
    EXPECT_EQ(static_cast<bool>(player), withSounds);
    if (player) {
      // The list has a single key, so whichever entry is picked, it must lead to this sound data.
      EXPECT_EQ(player->GetAudioData(), &hiss);
    }
    Object::Destroy(root.get());
    Step(1);
  }
}

TEST_F(CoffeeHouseMachinesTest, ADestroyedMachineDropsItsPendingProduct) {
  struct Case {
    const char* name;
    Kind kind;
    double destroyedAt;
  };
  // Destroyed before the shake, and while shaking.
  for (const Case& c : {Case{"bakery, waiting", Kind::Bakery, 0.3}, Case{"bakery, shaking", Kind::Bakery, 2.0},
                        Case{"coffee machine, shaking", Kind::Coffee, 1.5}}) {
    SCOPED_TRACE(c.name);
    Build(c.kind);
    FeedPair(c.kind);
    Advance(c.destroyedAt);
    Object::Destroy(root.get());
    // Longer than a whole cycle of either machine, so a product still pending would have appeared
    // by now. The error count shows that nothing complained about the missing machine either.
    Advance(5.0);
    EXPECT_EQ(Products(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
}

}  // namespace
