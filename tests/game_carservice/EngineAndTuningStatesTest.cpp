/*
 * Takes the engine repair state and the tuning setup state through a car's visit and checks what
 * each does to the worker, the effects, the sound, the car's look and the completion event. The
 * engine tests share one fixture, which wires a state, an area, a bar and a worker before the
 * first step. A test then calls Setup, EnterState and Interact in that order, since the repair
 * clock runs from the Interact and not from the entry. Completion is seen in two stages, the
 * state's own flag first and the event a second later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoothFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineFixState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningSetupState.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

namespace {

using BoothFixtures::StateTest;
using Core::CarService::CarEngineFixState;
using Core::CarService::CarServiceState;
using Core::CarService::CarTuningSetupState;
using Core::TrafficSystem::Car;
using Engine::Vector3;

// An assistant with a wrench-work animation.
class Mechanic : public StepKit::Carrier {
 public:
  // Assigned while the worker is still inactive, after its Animator has been added;
  // AnimatorController() hands out this same object.
  Engine::Ptr<Core::Characters::Actors::CharacterAnimatorController> animation;
  Core::Characters::Actors::CharacterAnimatorController* AnimatorController() const override { return animation.get(); }
};

// A repair of one second with a fixed wrench, its area, bars, an idle and a work effect; the car
// stands with its engine part at (0, 0, 2) and its assembly at (0, 1, 0).
class EngineFixTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Raising the assembly to y = 1 keeps it apart from the ground and from the engine part, so an
    // expected position shows which of the three it was derived from.
    car->Assembly()->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    // Set in world space after the assembly has moved, so the engine is at z = 2 and height 0 even
    // if it hangs below the assembly.
    car->Assembly()->GetCarPart(ItemType::Engine)->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.0f));
    auto go = Holder("Engine Fix");
    state = go->AddComponent<CarEngineFixState>();
    state->interactionTime = 1.0f;
    // No generator supplies the wrench; the tests put it into the worker's or the hero's hands
    // themselves.
    state->isUsedItemGenerator = false;
    state->itemData = &wrench;
    auto area = CarLooksFixtures::Child(*go, "Area")->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    auto bubble = CarLooksFixtures::Child(*go, "Bubble");
    bubble->AddComponent<::MessageBar>()->content =
        CarLooksFixtures::Child(*bubble, "Content")->AddComponent<Engine::UI::CanvasGroup>();
    state->progressBar = TestSupport::BuildBar({.name = "Bar", .parent = go->transform()});
    // Neither effect plays on awake, so a later isPlaying() means that the state started it.
    for (auto* vfx : {&state->idleVfx, &state->interactVfx}) {
      *vfx = CarLooksFixtures::Child(*go, "Vfx")->AddComponent<Engine::ParticleSystem>();
      (*vfx)->main.playOnAwake = false;
    }
    // Called by hand while the object is being wired. The tests go on to use interactableArea,
    // which no line of this SetUp assigns directly.
    state->OnValidate();
    // Fills completedAt and completedCar; hooked before the state wakes so that no event can be
    // missed.
    Listen(*state);
    // Activation comes last, because the state has to wake with its item, bar and effects already
    // in place.
    go->SetActive(true);
    Step();
    auto workerGo = Engine::GameObject::Create("Worker");
    // Kept inactive until the Animator has its controller and the animation component is attached,
    // since Wrenching() reads the animator through that component.
    workerGo->SetActive(false);
    worker = workerGo->AddComponent<Mechanic>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The parameter starts as false, so a true value later comes from the repair. Its name has to
    // match the one Wrenching() asks for.
    controller->parameters.push_back({"WorkWrench", Engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
    controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
    auto animator = workerGo->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    worker->animation = workerGo->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    workerGo->SetActive(true);
    worker->stack = TestSupport::BuildItemHolder("Hands", 2, worker->transform());
    // The wrench is in hand before any test interacts; the completion test later checks that it is
    // gone.
    TestSupport::DropItem(*worker->stack, wrench);
  }
  // Brings the repair to its first working moment. The half second lies between entry and
  // Interact, so a time taken right after this call is the start of the work, not of the state.
  void EnterAndWork() {
    state->Setup(car);
    state->EnterState(car);
    Advance(0.5);
    state->interactableArea->Interact(worker.get());
  }

  Engine::Ptr<CarEngineFixState> state;
  // Reads the parameter from the Animator itself rather than a flag of the state, so it turns true
  // only once the request has gone all the way through.
  bool Wrenching() const { return worker->animation->animator->GetBool("WorkWrench"); }

  Engine::Ptr<Mechanic> worker;
};

// The worker leaves at once, well before the one second of repair is over. An interrupted repair
// goes back to the idle effect, whereas a completed one stops both effects.
TEST_F(EngineFixTest, AnAssistantWorksWithTheWrenchUntilItLeaves) {
  EnterAndWork();
  EXPECT_TRUE(Wrenching());
  EXPECT_TRUE(state->interactVfx->isPlaying());
  state->interactableArea->StopInteract(worker.get());
  EXPECT_FALSE(Wrenching());
  EXPECT_FALSE(state->interactVfx->isPlaying());
  EXPECT_TRUE(state->idleVfx->isPlaying());
}

// Uses a real Hero with a move controller in place of the fixture's worker, because turning to a
// target is done by that controller.
TEST_F(EngineFixTest, TheHeroAlsoTurnsToTheEngineWhileItWorks) {
  auto heroGo = Engine::GameObject::Create("Hero");
  heroGo->SetActive(false);
  auto hero = heroGo->AddComponent<Core::Characters::Player::Hero>();
  auto legs = heroGo->AddComponent<Core::Characters::Player::PlayerMoveController>();
  hero->moveController = legs.get();
  hero->itemsHolder = TestSupport::BuildCharacterItemHolder("Hero Hands", 2, heroGo->transform());
  // The hero wakes with the move controller and the item holder already assigned.
  heroGo->SetActive(true);
  TestSupport::DropItem(*hero->itemsHolder, wrench);
  state->Setup(car);
  state->EnterState(car);
  Advance(0.5);
  state->interactableArea->Interact(hero.get());
  // Asserted first, since the look-at checks below mean nothing if the repair did not start.
  ASSERT_TRUE(state->interactionProceed);
  EXPECT_TRUE(legs->isLookAtTargetEnabled);
  // The target is the engine part's own transform, not a copied position.
  EXPECT_EQ(legs->currentLookAtTarget.get(), car->Assembly()->GetCarPart(ItemType::Engine)->transform());
  state->interactableArea->StopInteract(hero.get());
  EXPECT_FALSE(legs->isLookAtTargetEnabled);
}

// With the work starting at 0 s, isStateComplete turns true at 1.0 s (the interactionTime) and the
// event follows at 2.0 s, after one more second.
TEST_F(EngineFixTest, CompletesOneSecondAfterTheRepairTimeWithTheCarSetUp) {
  EnterAndWork();
  const double from = Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([this] { return state->isStateComplete; }, 2.0));
  EXPECT_NEAR(Since(from), 1.0, 0.02);
  // The flag is already set here but the event is not out yet; code that waits for the event must
  // not take the flag for it.
  EXPECT_TRUE(completedAt.empty());
  EXPECT_FALSE(state->idleVfx->isPlaying());
  EXPECT_FALSE(state->interactVfx->isPlaying());
  ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 2.0));
  EXPECT_NEAR(completedAt[0] - from, 2.0, 0.02);
  EXPECT_EQ(completedCar, car);
  EXPECT_FALSE(worker->stack->HasItem(ItemType::Wrench)) << "the wrench is used up";
  EXPECT_FALSE(Wrenching()) << "the area let the worker go";
}

// The assembly at (0, 1, 0) gives the area (1, 0, 0): one unit to the side, with the height
// dropped to the ground. The engine at (0, 0, 2) gives the effects (0, 0.5, 2), half a unit above
// it.
TEST_F(EngineFixTest, TheAreaStandsBesideTheAssemblyOnTheGroundAndTheEffectsAtTheEngine) {
  state->Setup(car);
  state->EnterState(car);
  EXPECT_EQ(state->interactableArea->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(state->idleVfx->transform()->position(), Vector3(0.0f, 0.5f, 2.0f));
  EXPECT_EQ(state->interactVfx->transform()->position(), Vector3(0.0f, 0.5f, 2.0f));
  EXPECT_TRUE(state->idleVfx->isPlaying());
  EXPECT_FALSE(log.Contains("Car hasn't engine"));
}

TEST_F(EngineFixTest, ACarWithoutAnEngineIsReportedAndRepairedAtItsAssembly) {
  auto* assembly = car->Assembly();
  // A copy of the list, put back at the end so that the car has its engine part again.
  auto parts = assembly->carParts;
  std::erase_if(assembly->carParts, [](const auto& p) { return p->Type() == ItemType::Engine; });
  EnterAndWork();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "<color=red>Something went wrong with car: " +
                                                        car->gameObject()->name() + ". Car hasn't engine.</color>"));
  // The same half unit of height is applied to the assembly instead: (0, 1, 0) becomes (0, 1.5,
  // 0).
  EXPECT_EQ(state->idleVfx->transform()->position(), Vector3(0.0f, 1.5f, 0.0f));
  ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 3.0));
  assembly->carParts = parts;
}

TEST_F(EngineFixTest, OnlyAStartedSoundIsKeptAndHandedBack) {
  // A list of one leaves no choice of sound.
  state->fixEngineSounds = {Sound("ratchet").get()};
  audio.remoteData.IsSoundsEnabled = true;
  EnterAndWork();
  ASSERT_TRUE(state->engineFixLoop);
  state->interactableArea->StopInteract(worker.get());
  EXPECT_FALSE(state->engineFixLoop);
  // Started after the loop was handed back. If the state still held on to the old source, its next
  // stop could silence this one.
  auto other = audio.PlayAudio(Sound("music").get(), nullptr);

  // With sounds off the repair must still proceed, but there is no loop to keep, and the
  // StopInteract below has nothing to hand back.
  audio.remoteData.IsSoundsEnabled = false;
  state->interactableArea->Interact(worker.get());
  EXPECT_TRUE(state->interactionProceed);
  EXPECT_FALSE(state->engineFixLoop);
  state->interactableArea->StopInteract(worker.get());
  EXPECT_TRUE(other->gameObject()->activeInHierarchy()) << "the other sound plays on";
}

TEST_F(EngineFixTest, ADestroyedStateDropsItsPendingCompletion) {
  // Counted before the state has scheduled anything, so it is the figure to return to after the
  // destruction.
  const int before = Pending();
  EnterAndWork();
  ASSERT_TRUE(RunUntil([this] { return state->isStateComplete; }, 2.0));
  // Half way through the second between the flag and the event, when the completion is still
  // pending.
  Advance(0.5);
  Engine::Object::Destroy(state->gameObject());
  Step(2);
  EXPECT_EQ(Pending(), before);
  // Longer than the half second that was left, so a surviving completion would have shown up by
  // now.
  Advance(2.0);
  EXPECT_TRUE(completedAt.empty());
}

class TuningTest : public StateTest {};

// Setup picks the look and raises nothing; EnterState then raises start and complete within one
// call, with no time advanced between them.
TEST_F(TuningTest, TheCarDrivesInWithTheChosenLookAndTheSwitchPassesAtOnce) {
  for (bool disable : {false, true}) {
    SCOPED_TRACE(disable);
    auto state = Engine::GameObject::Create("Tuning")->AddComponent<CarTuningSetupState>();
    state->disableTuning = disable;
    std::vector<std::string> events;
    // A wrong car is recorded as "?", which makes the comparison of the whole list fail.
    state->OnStateStart().Add([&](CarServiceState*, Car* c) { events.push_back(c == car ? "start" : "?"); });
    state->OnStateComplete().Add([&](CarServiceState*, Car* c) { events.push_back(c == car ? "complete" : "?"); });
    state->Setup(car);
    // Looks at the first child of a parts root, since it is the parts that are switched and not
    // necessarily the root.
    auto shown = [](Engine::Transform* root) { return root->GetChild(0)->gameObject()->activeSelf(); };
    // With disableTuning false the tuning parts show and the default ones are hidden; with true it
    // is the other way round.
    EXPECT_EQ(shown(car->Assembly()->tuningPartsRoot.get()), !disable);
    EXPECT_EQ(shown(car->Assembly()->defaultPartsRoot.get()), disable);
    EXPECT_TRUE(events.empty());
    state->EnterState(car);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  }
}

}  // namespace
