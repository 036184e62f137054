/*
 * Runs produce machines through whole cycles in simulated time. Dropping an item into an input
 * starts a process, and when produceTime is over the product appears in the output and the
 * delivery is reported to listeners. MakeMachine() wires holders, spawner and recipe together and
 * logs the signals in one list, so tests can check their order across objects. Other tests follow
 * what accompanies a cycle, such as moving parts, effects, sound, input locks and progress bars,
 * and the last one covers a machine that runs without inputs.
 */
#include "MachineFixture.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactable/Animated_ProduceMachine.h"
#include "test_support/GameTestDoubles.h"
#include "game/Core/Interactable/AutomatedProduceMachine.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

using namespace AnimatedTests;
using namespace Core::Interactable;
using namespace Core::Interactions;
using Core::Characters::Assistants::ItemsCarrierTask;
using Mode = Animated_ProduceMachine::RemoveItemsMode;
using Part = Animated_ProduceMachine::AnimatedPart;

namespace {

using Assistant = TestSupport::TestCharacter;

class AnimatedMachineTest : public MachineTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  Engine::Ptr<Core::Interactions::InteractableArea> inputArea;
  // One log for input, output and machine, which makes the order of signals between them testable.
  std::vector<std::string> events;

  // A machine making a burger of one bun in 2 s; `configure` runs before it wakes.
  Engine::Ptr<Animated_ProduceMachine> MakeMachine(int inputSlots, int outputSlots,
                                                    const std::function<void(Animated_ProduceMachine&)>& configure = {}) {
    // Each call replaces input, output and inputArea, so after a second call they belong to the
    // newer machine.
    input = MakeHolder("input", inputSlots);
    output = MakeHolder("output", outputSlots);
    auto provider = Engine::GameObject::Create("provider")->AddComponent<ItemProvider>();
    inputArea = provider->gameObject()->AddComponent<Core::Interactions::InteractableArea>();
    provider->interactableArea = inputArea;
    input->itemsProviders = {provider};
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto m = go->AddComponent<Animated_ProduceMachine>();
    m->output_ItemSpawner = MakeSpawner(output);
    m->inputs = {{input, &bun}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&bun, 1}};
    recept->receptOutput = {{&burger, 1}};
    m->possibleRecepts = {recept};
    m->produceTime = 2.0f;
    if (configure) configure(*m);
    go->SetActive(true);
    for (auto* h : {input.get(), output.get()}) {
      std::string name = h->gameObject()->name();
      h->OnItemAdded.Add([this, name](ItemHolderBase*, Item*) { events.push_back(name + ".added"); });
      h->OnItemRemoved.Add([this, name](ItemHolderBase*, Item*) { events.push_back(name + ".removed"); });
    }
    m->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) {
      // An item kind other than the bun is logged as "complete ?", so a wrong kind fails the
      // comparison.
      events.push_back(std::string("complete ") + (t.needItem == bun.type ? "bun" : "?"));
    });
    m->OnItemSpawned().Add([this](IItemSpawner*, ItemType) { events.push_back("spawned"); });
    return m;
  }
};

struct ModeCase {
  Mode mode;
  // True when the item stays in the input until the process ends, false when it is taken at the
  // start.
  bool inputHeldDuringProcess;
};

class RemoveModeTest : public AnimatedMachineTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RemoveModeTest, InputsLeaveAtTheStartOrTheEndAndProductsAppearAfterTheProcess) {
  auto m = MakeMachine(2, 2, [](Animated_ProduceMachine& mm) { mm.removeItemsMode = GetParam().mode; });
  auto item = Drop(input, bun);
  EXPECT_TRUE(m->isBusy);
  EXPECT_EQ(!input->IsEmpty(), GetParam().inputHeldDuringProcess);
  // The checks stand on both sides of the 2 s process: at 1.9 s nothing has come out, at 2.1 s the
  // product is there.
  Advance(1.9);
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_EQ(!input->IsEmpty(), GetParam().inputHeldDuringProcess);
  Advance(0.2);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_FALSE(m->isBusy);
  // A consumed item shrinks for removeItemDuration, then goes back to its pool.
  Advance(GetParam().inputHeldDuringProcess ? 0.6 : 0.1);
  // With After the shrinking began at 2 s, hence the longer wait; with Before it began at the drop
  // and has had more than 2 s.
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(Modes, RemoveModeTest, ::testing::Values(ModeCase{Mode::After, true}, ModeCase{Mode::Before, false}));

TEST(AnimatedMachineLoops, MinusOneFillsTheProcessRoundingHalvesToEven) {
  struct Case {
    int loops;
    float process, iteration;
    int expected;
  };
  // With -1 the count is process / iteration, rounded: 2.5 gives 2, 3.5 gives 4, and 2.0 / 0.75,
  // about 2.67, gives 3. Other counts, 0 included, are returned as they are. An iteration of zero
  // length gives 1, so there is no division by zero to handle.
  for (const Case& c : {Case{-1, 3.0f, 1.0f, 3}, Case{-1, 2.5f, 1.0f, 2}, Case{-1, 3.5f, 1.0f, 4}, Case{-1, 2.0f, 0.75f, 3},
                        Case{2, 3.0f, 1.0f, 2}, Case{0, 3.0f, 1.0f, 0}, Case{-1, 3.0f, 0.0f, 1}}) {
    EXPECT_EQ(Animated_ProduceMachine::GetLoopsCount(c.loops, c.process, c.iteration), c.expected)
        << c.loops << " " << c.process << " / " << c.iteration;
  }
}

TEST_F(AnimatedMachineTest, PartsAnimateMovementThenRotationThenScaleOrJoined) {
  for (auto appendMode : {Animated_ProduceMachine::AppendMode::Append, Animated_ProduceMachine::AppendMode::Join}) {
    auto target = Engine::GameObject::Create("press")->transform();
    Part part;
    part.target = target;
    part.animationType = Animated_ProduceMachine::AnimationType::All;
    part.appendMode = appendMode;
    part.movePreset.position = Engine::Vector3(1.0f, 0.0f, 0.0f);
    part.movePreset.duration = 0.6f;
    part.rotatePreset.rotation = Engine::Vector3(0.0f, 90.0f, 0.0f);
    part.rotatePreset.duration = 0.6f;
    part.scalePreset.scale = Engine::Vector3(2.0f);
    part.scalePreset.duration = 0.6f;
    auto m = MakeMachine(1, 1, [&](Animated_ProduceMachine& mm) { mm.animatedParts = {part}; });
    Drop(input, bun);
    Advance(0.3);
    const bool join = appendMode == Animated_ProduceMachine::AppendMode::Join;
    EXPECT_GT(target->localPosition().x, 0.0f);
    EXPECT_EQ(target->localScale().x > 1.0f, join) << "scale waits for its turn unless joined";
    EXPECT_EQ(target->localRotation() != Engine::Quat::identity, join);
    Advance(0.6);
    EXPECT_FLOAT_EQ(target->localPosition().x, 1.0f);
    EXPECT_TRUE(target->localRotation() != Engine::Quat::identity);
    EXPECT_EQ(target->localScale().x > 1.0f, join);
    Advance(0.6);
    EXPECT_GT(target->localScale().x, 1.0f);
    // Ends this pass's machine before the other append mode builds its own.
    Engine::Object::Destroy(m->gameObject());
    Step();
  }
}

TEST_F(AnimatedMachineTest, AssistantsHearOfDeliveriesWhenTheProcessEndsWithWaitForEnd) {
  auto m = MakeMachine(3, 3, [](Animated_ProduceMachine& mm) { mm.isAssistantWaitForEnd = true; });
  Drop(input, bun);
  Advance(1.0);
  Drop(input, bun);  // lands while the first process runs
  EXPECT_EQ(events, (std::vector<std::string>{"input.added", "input.added"})) << "nothing reported yet";
  events.clear();
  Advance(1.1);
  // The process that began with the first bun ends at 2 s. One bun leaves and one burger appears,
  // then both deliveries are reported, including the bun that arrived at 1 s and is still in the
  // input.
  EXPECT_EQ(events, (std::vector<std::string>{"input.removed", "output.added", "spawned", "complete bun", "complete bun"}))
      << "both reported at the end of that process, after the next one has started";
  // The second bun's process began when the first ended and runs until about 4 s;
  // currentItemsInput is empty all the same.
  EXPECT_TRUE(m->isBusy);
  EXPECT_TRUE(m->currentItemsInput.empty());
}

TEST_F(AnimatedMachineTest, WaitForEndReportsTheLastDeliveryFirstEachWithItsKindsInputHolder) {
  Engine::Ptr<ItemHolder> meatInput = MakeHolder("meatInput", 1);
  auto m = MakeMachine(1, 1, [&](Animated_ProduceMachine& mm) {
    mm.isAssistantWaitForEnd = true;
    mm.inputs.push_back({meatInput, &meat});
    // The recipe now needs one of each kind, so the bun alone is not enough and the meat dropped
    // second starts the process.
    mm.possibleRecepts.front()->receptInput = {{&bun, 1}, {&meat, 1}};
  });
  std::vector<std::pair<ItemType, ItemHolderBase*>> reported;
  m->OnInteractionComplete_Item().Add([&](ItemsCarrierTask t) {
    EXPECT_EQ(t.needPlace.get(), static_cast<INeedInteraction_Item*>(m.get()));
    reported.emplace_back(t.needItem, t.targetHolder.get());
  });
  Drop(input, bun);
  Drop(meatInput, meat);
  EXPECT_TRUE(m->isBusy);
  EXPECT_TRUE(reported.empty());
  Advance(2.1);
  // Dropped as bun then meat, reported as meat then bun. The holder in each task is the input of
  // that item kind, which would show a mix-up between the two inputs.
  EXPECT_EQ(reported, (std::vector<std::pair<ItemType, ItemHolderBase*>>{{meat.type, meatInput.get()},
                                                                          {bun.type, input.get()}}));
}

// Counts how often its object is switched on.
class EnableCounter : public Engine::Behaviour {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

TEST_F(AnimatedMachineTest, ProductsOutSwitchTheInputAreasOffAndOnSoCharactersInsideInteractAnew) {
  MakeMachine(2, 2);
  auto counter = inputArea->gameObject()->AddComponent<EnableCounter>();
  // Taken as a base, because adding the component may already have counted one enable.
  const int before = counter->enables;
  Drop(input, bun);
  Advance(1.9);
  EXPECT_EQ(counter->enables, before) << "untouched while the process runs";
  Advance(0.2);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  // Exactly one more enable means that the area's object was switched off and on once, which it
  // was not yet at 1.9 s.
  EXPECT_EQ(counter->enables, before + 1) << "re-armed once when the products are out";
  EXPECT_TRUE(inputArea->IsInteractionEnabled());
}

TEST_F(AnimatedMachineTest, WithoutWaitForEndTheDeliveryIsReportedAfterTheCycleStarts) {
  // Before makes the start of the cycle visible in the log as "input.removed"; that it precedes
  // "complete bun" proves the order. No time is advanced, so the report does not wait for the
  // process.
  MakeMachine(1, 1, [](Animated_ProduceMachine& mm) { mm.removeItemsMode = Mode::Before; });
  Drop(input, bun);
  EXPECT_EQ(events, (std::vector<std::string>{"input.added", "input.removed", "complete bun"}));
}

// The lock makes an empty input claim to be full, so nothing more can be put in. It closes when
// the process has taken the input, and again when a character leaves while the input is empty and
// the output full. It opens when the player enters the area or a product is taken.
TEST_F(AnimatedMachineTest, SingleSlotInputLocksUntilAProductIsTakenOrThePlayerWalksUp) {
  auto m = MakeMachine(1, 1, [](Animated_ProduceMachine& mm) { mm.isSingleProduceSlot = true; });
  EXPECT_FALSE(m->NeedSingleSlotAlert());
  auto hero = Engine::GameObject::Create("hero")->AddComponent<Core::Characters::Player::Hero>();
  auto assistant = Engine::GameObject::Create("assistant")->AddComponent<Assistant>();
  assistant->type = Core::Characters::CharacterType::Assistant;
  Drop(input, bun);
  // After 2.1 s the burger fills the single output slot.
  Advance(2.1);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "input.removed"), 0) << "removal is silent in this mode";
  EXPECT_TRUE(input->IsFull()) << "locked once the inputs are taken";

  inputArea->OnEnterArea.Invoke(assistant.get());
  EXPECT_TRUE(input->IsFull()) << "only the player unlocks it";
  inputArea->OnEnterArea.Invoke(hero.get());
  EXPECT_FALSE(input->IsFull());
  inputArea->OnExitArea.Invoke(assistant.get());
  EXPECT_TRUE(input->IsFull()) << "leaving the empty input while the output is full locks it again";

  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_FALSE(input->IsFull()) << "taking a product unlocks it";
  inputArea->OnExitArea.Invoke(assistant.get());
  EXPECT_FALSE(input->IsFull()) << "the output has room";
}

// Disabling stops the visible side of a process, the moving parts and the effect, but not the
// timer that ends it. Destroying the machine drops that timer as well.
TEST_F(AnimatedMachineTest, DisabledMidProcessStopsItsLooksButStillSpawnsAndDestroyedDropsTheCycle) {
  auto target = Engine::GameObject::Create("press")->transform();
  Engine::Ptr<Engine::ParticleSystem> vfx = Engine::GameObject::Create("vfx")->AddComponent<Engine::ParticleSystem>();
  auto m = MakeMachine(2, 2, [&](Animated_ProduceMachine& mm) {
    Part part;
    part.target = target;
    part.animationType = Animated_ProduceMachine::AnimationType::Position;
    part.movePreset.position = Engine::Vector3(10.0f, 0.0f, 0.0f);
    part.movePreset.duration = 2.0f;
    mm.animatedParts = {part};
    mm.produceVfx = {vfx};
  });
  // Stopped and cleared first, so that finding it playing later proves that the process started
  // it.
  vfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  Drop(input, bun);
  Advance(0.5);
  EXPECT_TRUE(vfx->isPlaying());
  m->SetEnabled(false);
  EXPECT_FALSE(vfx->isPlaying());
  // At 0.5 s the 2 s move is under way, so a tween that went on would change this value in the
  // next second.
  const float x = target->localPosition().x;
  Advance(1.0);
  EXPECT_EQ(target->localPosition().x, x) << "the parts stop";
  // Brings the time since the drop to 2.1 s, just past the end of the process.
  Advance(0.6);
  EXPECT_EQ(output->GetItemCount(burger.type), 1) << "the pending end of process still fires";

  m->SetEnabled(true);
  Drop(input, bun);
  EXPECT_TRUE(m->isBusy) << "enabling again subscribes once and the machine works";
  Engine::Object::Destroy(m->gameObject());
  Advance(2.5);
  EXPECT_EQ(output->GetItemCount(burger.type), 1) << "a destroyed machine's end of process is dropped";
  // The bun is taken when a process ends; that end never came, so the bun is still in the input.
  EXPECT_EQ(input->GetItemCount(bun.type), 1);
}

// The audio service and what it stands on, so the process sound comes from a real player pool.
class AnimatedMachineSoundTest : public AnimatedMachineTest {
 protected:
  void SetUp() override {
    AnimatedMachineTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    mixer = Engine::AudioMixer::Create("Mixer");
    auto sounds = mixer->AddGroup("Sounds", mixer->AddGroup("Master"));
    for (const char* p : {"MusicVolume", "SoundsVolume", "GameSoundsVolume", "InterfaceSoundsVolume"}) {
      mixer->ExposeParameter(p, 0.0f);
    }
    audio.mixer = mixer;
    loop.SetName("press loop");
    loop.loop = true;
    loop.audioClip = Engine::AudioClip::Create("press loop", 1.0f);
    loop.audioMixerGroup = sounds;
    locator->Register(&globalData);
    locator->Register(&scenes);
    locator->Register(&loader);
    locator->Register(&audio);
  }
  void TearDown() override {
    // The locator holds plain pointers to the services below, and those members, declared after
    // it, would be destroyed before it. Releasing it here keeps them alive for as long as it
    // exists.
    locator.reset();
    AnimatedMachineTest::TearDown();
  }
  // Counts the players currently taken from the pool, so 0 means that they have all been given
  // back.
  int Playing() const { return world->System<Engine::PoolSystem>().SpawnedCount("AudioPlayer"); }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::shared_ptr<Engine::AudioMixer> mixer;
  ::Audio::AudioData loop;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Services::AllScenesData scenes;
  Infrastructure::Services::SceneLoader loader;
  Infrastructure::Services::AudioService audio;
};

TEST_F(AnimatedMachineSoundTest, TheProcessSoundPlaysForTheProcessAndGoesBackToItsPool) {
  auto m = MakeMachine(2, 2, [&](Animated_ProduceMachine& mm) { mm.produceLoopSfx = {&loop}; });
  Drop(input, bun);
  ASSERT_TRUE(m->loopAudioPlayer);
  EXPECT_EQ(m->loopAudioPlayer->GetAudioData(), &loop);
  EXPECT_EQ(Playing(), 1);
  Advance(2.1);
  EXPECT_FALSE(m->loopAudioPlayer) << "forgotten at the end of the process";
  EXPECT_EQ(Playing(), 0);
  // The player has already gone back to its pool, so stopping the machine must not return it a
  // second time.
  m->SetEnabled(false);
  EXPECT_EQ(Playing(), 0) << "a later stop does nothing";

  audio.remoteData.IsSoundsEnabled = false;
  m->SetEnabled(true);
  Drop(input, bun);
  EXPECT_TRUE(m->isBusy);
  EXPECT_FALSE(m->loopAudioPlayer) << "no sound while game sounds are off";
  Advance(2.1);
  // The silent cycle adds the second burger, so production does not depend on the sound.
  EXPECT_EQ(output->GetItemCount(burger.type), 2);
}

TEST_F(AnimatedMachineTest, AnEmptyInputShowsItsRedBarWithTheMissingItemsIcon) {
  auto bar = MakeBar("inputBar");
  MakeMachine(2, 2, [&](Animated_ProduceMachine& mm) { mm.inputs.front().progressBar = bar; });
  // The bar is up as soon as the machine wakes, before any item has been delivered.
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), bun.icon);
  Drop(input, bun);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown()) << "hidden while the input holds items";
  // At 2.1 s the process has ended and taken the only bun.
  Advance(1.6);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_TRUE(bar->IsShown()) << "shown again when the last input leaves";
}

// An automated machine whose run takes 1 s and spawns halfway.
class TestAutomated : public AutomatedProduceMachine {
 public:
  int runs = 0;

 protected:
  // Each run has to call both callbacks: spawn puts out the item, and complete ends the run so
  // that the next may begin. SetLink ties the delayed calls to the object, so they are dropped if
  // it is destroyed in the meantime.
  void PlayAnimation(std::function<Engine::Ptr<Item>()> spawn, std::function<void()> complete) override {
    ++runs;
    Engine::Tweening::DOVirtual::DelayedCall(0.5f, [spawn] { spawn(); }).SetLink(*gameObject());
    Engine::Tweening::DOVirtual::DelayedCall(1.0f, [complete] { complete(); }).SetLink(*gameObject());
  }
};

TEST_F(AnimatedMachineTest, AutomatedMachineRunsUntilFullAndOneRunAtATimeAfterwards) {
  output = MakeHolder("output", 2);
  auto stuff = Engine::GameObject::Create("stuff")->AddComponent<Core::UpgradableStuff>();
  auto go = Engine::GameObject::Create("auto");
  go->SetActive(false);
  auto m = go->AddComponent<TestAutomated>();
  m->outputItem = &burger;
  m->upgradableStuff = stuff;
  m->itemSpawner = MakeSpawner(output);
  go->SetActive(true);
  int spawned = 0;
  m->OnItemSpawned().Add([&](IItemSpawner* s, ItemType t) {
    EXPECT_EQ(s, m.get());
    EXPECT_EQ(t, burger.type);
    ++spawned;
  });
  Advance(1.0);
  EXPECT_EQ(m->runs, 0) << "it does not start by itself";
  // The signal itself starts the machine; its value, false here, does not hold it back.
  stuff->onStuffDisplayed.Invoke(false);
  Advance(2.1);
  // Runs last from 0 to 1 s and from 1 to 2 s and spawn at 0.5 and 1.5 s, which fills both output
  // slots, so no third run follows.
  EXPECT_EQ(m->runs, 2);
  EXPECT_EQ(spawned, 2);
  Advance(2.0);
  EXPECT_EQ(m->runs, 2) << "a full output stays idle";
  output->RemoveItem(output->GetFirstItem().get());
  output->RemoveItem(output->GetFirstItem().get());
  // The first removal makes room and starts run 3; the second finds that run still going and
  // starts nothing.
  EXPECT_EQ(m->runs, 3) << "one run at a time";
  Advance(2.1);
  // Run 4 follows by itself when run 3 completes, since one slot is still free, and its item fills
  // the output again.
  EXPECT_EQ(m->runs, 4);
  EXPECT_EQ(output->GetItemCount(burger.type), 2);
}

}  // namespace
