/*
 * Checks the character animation layer on a working Animator: the wrapper that turns play calls
 * into parameters, the relay for clip events, the hand IK, the eye blink and the foot steps.
 * AnimationTest puts the wrapper on a root and the animator and relay on a child model, and the
 * wrapper has to find both by itself. IKTest adds a separate rig with a target for each hand.
 * Fades, damping and blinks are sampled by moving time forward with Step, Advance and RunUntil
 * between checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterEyeBlink.h"
#include "game/Core/Characters/CharacterFootSteps.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::CharacterIKController;
using Core::Characters::Actors::AnimationEventsHandler;
using Core::Characters::Actors::CharacterAnimatorController;
using Core::Characters::Actors::SelectorParameters;
using Core::Characters::Actors::SelectorParameterType;
using Engine::AvatarIKGoal;

// The kind is needed beside the name because the trigger check walks the whole table and skips
// entries of other kinds.
struct Parameter {
  const char* name;
  Engine::AnimatorControllerParameterType type;
};
using P = Engine::AnimatorControllerParameterType;
// Every parameter the wrapper owns, with its kind.
const Parameter kParameters[] = {
    {"Speed", P::Float},        {"IsMoving", P::Bool},        {"InCartMoveSpeed", P::Float},  {"IsInCart", P::Bool},
    {"IsCarrying", P::Bool},    {"IsLayingInHand", P::Bool},  {"OnUnicycle", P::Bool},        {"WorkWrench", P::Bool},
    {"WorkShears", P::Bool},    {"StandToSit", P::Trigger},   {"SitToStand", P::Trigger},     {"StandToLaying", P::Trigger},
    {"LayingToStand", P::Trigger}, {"LayingToSit", P::Trigger}, {"SitToLaying", P::Trigger},  {"Laying", P::Trigger},
    {"EnterInVehicle", P::Trigger}, {"ExitFromVehicle", P::Trigger}, {"IdleInVehicle", P::Trigger}, {"EnterToCar", P::Trigger},
    {"ExitFromCar", P::Trigger}, {"IdleCar", P::Trigger},     {"DrinkWater", P::Trigger},     {"DrinkCoffee", P::Trigger},
    {"EatRoll", P::Trigger},    {"Sick", P::Trigger},         {"Spin", P::Trigger},           {"LevelUp", P::Trigger},
    {"TakeFromBot", P::Trigger}, {"TakeFromMid", P::Trigger}, {"TakeFromTop", P::Trigger},    {"Wave", P::Trigger},
    {"SillyDance", P::Trigger},
};

// Makes a new controller on each call, so rigs share no parameters. Wave is both a state and a
// trigger here, and the PlayAnimation test uses it in both roles.
std::shared_ptr<Engine::AnimatorController> Controller() {
  auto c = std::make_shared<Engine::AnimatorController>();
  // Values start at zero and false, so a parameter found set was set by the test's own calls.
  for (const auto& p : kParameters) c->parameters.push_back({p.name, p.type, 0.0f, 0, false});
  auto& base = c->AddLayer("Base Layer");
  // Needed by IKTest, which reads a goal's weight back from layer 0.
  base.ikPass = true;
  base.AddState("Idle", 1.0f, true);
  base.AddState("Wave", 2.0f);
  return c;
}

class AnimationTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = Engine::GameObject::Create("Character");
    // Stays inactive until every component is in place, so the wrapper wakes with the animator and
    // the relay already below it.
    root->SetActive(false);
    model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(root->transform(), false);
    animator = model->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Controller());
    events = model->AddComponent<AnimationEventsHandler>();
    wrapper = root->AddComponent<CharacterAnimatorController>();
    root->SetActive(true);
  }
  Engine::Ptr<Engine::GameObject> root, model;
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<AnimationEventsHandler> events;
  Engine::Ptr<CharacterAnimatorController> wrapper;
};

TEST_F(AnimationTest, EachPlayOperationSetsExactlyItsParameter) {
  // Guards the table itself: a trigger missing from it would never be checked for being set by
  // mistake.
  ASSERT_EQ(std::size(kParameters), 33u);
  ASSERT_EQ(wrapper->animator, animator);
  ASSERT_EQ(wrapper->EventsHandler(), events.get());
  using Play = std::function<void(CharacterAnimatorController&)>;
  // Pairs a parameter with the call that should set it. The names do not always agree, as
  // PlaySitToLieAnimation sets SitToLaying.
  const std::vector<std::pair<const char*, Play>> triggers = {
      {"StandToSit", &CharacterAnimatorController::PlayStandToSitAnimation},
      {"SitToLaying", &CharacterAnimatorController::PlaySitToLieAnimation},
      {"Laying", &CharacterAnimatorController::PlayLayingAnimation},
      {"EnterToCar", &CharacterAnimatorController::PlayEnterToCarAnimation},
      {"IdleCar", &CharacterAnimatorController::PlayIdleCarAnimation},
      {"Spin", &CharacterAnimatorController::PlaySpinAnimation},
      {"LevelUp", &CharacterAnimatorController::PlayLevelUpAnimation},
      {"TakeFromTop", &CharacterAnimatorController::PlayTakeFromTopAnimation},
      {"SillyDance", &CharacterAnimatorController::PlaySillyDanceAnimation},
  };
  for (const auto& [name, play] : triggers) {
    play(*wrapper);
    for (const auto& p : kParameters) {
      if (p.type != P::Trigger) continue;
      // Checks both directions: the named trigger must be set and the others must not, so a call
      // that fires two triggers fails.
      EXPECT_EQ(animator->IsTriggerSet(Engine::Animator::StringToHash(p.name)), std::string(p.name) == name) << name << " / " << p.name;
    }
    // No frame runs in this loop, so the trigger would stay set and fail the next row if it were
    // not cleared by hand.
    animator->ResetTrigger(name);
  }
  wrapper->PlayCarryAnimation(true);
  wrapper->PlayShearsWorkAnimation(true);
  EXPECT_TRUE(animator->GetBool("IsCarrying"));
  EXPECT_TRUE(animator->GetBool("WorkShears"));
  EXPECT_FALSE(animator->GetBool("WorkWrench"));
  // The speed float is damped: one frame moves it only part of the way.
  Step();
  wrapper->PlayMoveAnimation(1.0f, true);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  EXPECT_GT(animator->GetFloat("Speed"), 0.0f);
  EXPECT_LT(animator->GetFloat("Speed"), 1.0f);
}

TEST_F(AnimationTest, PlayAnimationAppliesParametersInOrderThenSwitchesAtOnceWithTheZeroTransition) {
  SelectorParameters flag{"IsCarrying", SelectorParameterType::Bool, 0.0f, 0, true, true};
  SelectorParameters fire{"Wave", SelectorParameterType::Trigger};
  // Targets the same trigger as fire with the opposite value, so the end result depends on the
  // order in which the list is applied.
  SelectorParameters unfire{"Wave", SelectorParameterType::Trigger};
  unfire.TriggerParameter = false;
  wrapper->PlayAnimation("Wave", 0, {flag, fire, unfire}, {});
  EXPECT_TRUE(animator->GetBool("IsCarrying"));
  EXPECT_FALSE(animator->IsTriggerSet(Engine::Animator::StringToHash("Wave"))) << "the later reset wins";
  // Read without a Step in between: the switch to Wave must have happened inside the call, with
  // the state at its very start.
  auto state = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Wave"));
  EXPECT_FLOAT_EQ(state.normalizedTime, 0.0f);
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimationTest, ClipEventsCallTheRelayByNameAndCarAnimationsDriveRootMotion) {
  int steps = 0;
  events->OnFootStepEvent.Add([&] { ++steps; });
  Engine::AnimationEvent e;
  e.functionName = "OnFootStepEventInvoke";
  // The result tells whether the function name was known. The unknown name below must return false
  // and leave the step count at 1.
  EXPECT_TRUE(events->OnAnimationEvent(e));
  e.functionName = "SomethingElse";
  EXPECT_FALSE(events->OnAnimationEvent(e));
  EXPECT_EQ(steps, 1);
  // Root motion is already off when a later listener hears the end of the enter-car clip.
  bool rootMotionAtEnd = true;
  // The flag starts as true, so the check below also fails when this listener is not called at
  // all.
  events->OnEnterCarAnimationEnd.Add([&] { rootMotionAtEnd = animator->applyRootMotion; });
  events->InvokeEnterCarAnimationStart();
  EXPECT_TRUE(animator->applyRootMotion);
  events->InvokeEnterCarAnimationEnd();
  EXPECT_FALSE(rootMotionAtEnd);
  events->InvokeExitCarAnimationStart();
  EXPECT_TRUE(animator->applyRootMotion);
  events->InvokeExitCarAnimationEnd();
  EXPECT_FALSE(animator->applyRootMotion);
}

class IKTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    auto go = Engine::GameObject::Create("Rig");
    go->SetActive(false);
    // The rig has an animator of its own, so these tests read ik->animator and not the inherited
    // member.
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Controller());
    ik = go->AddComponent<CharacterIKController>();
    for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
      auto target = Engine::GameObject::Create("Target");
      target->transform()->SetParent(go->transform(), false);
      // Filled before activation, because the tests later look the settings up by goal in
      // ikSettings, which they do not fill themselves.
      ik->ikSettingsList.emplace_back(goal, target->transform());
    }
    go->SetActive(true);
  }
  CharacterIKController::IKSettings& Right() { return ik->ikSettings[AvatarIKGoal::RightHand]; }
  Engine::Ptr<CharacterIKController> ik;
};

TEST_F(IKTest, CarryGripSetsTheHandOffsetsAndFadesInWhileARunningFadeOutIsForgotten) {
  ik->EnableHandsCarryIK(0.3f);
  EXPECT_TRUE(Right().isWork);
  // The offset is mirrored: 0.3 puts the right hand at +0.3 and the left at -0.3, so the hands are
  // 0.6 apart.
  EXPECT_FLOAT_EQ(Right().defaultIKTarget->localPosition().x, 0.3f);
  EXPECT_FLOAT_EQ(ik->ikSettings[AvatarIKGoal::LeftHand].defaultIKTarget->localPosition().x, -0.3f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(Right().ikWeight, 1.0f);
  // The animator's IK pass follows the goals that are on.
  EXPECT_FLOAT_EQ(ik->animator->GetIKGoal(0, AvatarIKGoal::RightHand).positionWeight, 1.0f);

  ik->DisableHandsCarryIK();
  // Interrupts the fade-out part way. Enabling again has to kill it, or its end would switch the
  // goal off during the second that follows.
  Advance(0.25);
  EXPECT_LT(Right().ikWeight, 1.0f);
  ik->EnableHandsCarryIK(0.3f);
  Advance(1.0);
  EXPECT_TRUE(Right().isWork) << "the killed fade never switches the goal off";
  EXPECT_FLOAT_EQ(Right().ikWeight, 1.0f);

  // Left undisturbed this time, the fade-out runs to its end and leaves the goal off with no
  // weight.
  ik->DisableHandsCarryIK();
  Advance(0.6);
  EXPECT_FALSE(Right().isWork);
  EXPECT_FLOAT_EQ(Right().ikWeight, 0.0f);
}

TEST_F(IKTest, AWeightChangeOfNoTimeCompletesAfterAHundredthAndCallsBothCallbacks) {
  std::vector<float> updates;
  bool ended = false;
  ik->ChangeIKWeight(AvatarIKGoal::RightHand, 0.7f, 0.0f, [&](float w) { updates.push_back(w); }, [&] { ended = true; });
  // A time of zero does not mean at once: nothing has ended when the call returns, and a single
  // Step must be enough to finish.
  EXPECT_FALSE(ended);
  Step();
  EXPECT_TRUE(ended);
  ASSERT_FALSE(updates.empty());
  // Only the last update is checked, since the number of updates on the way is left open.
  EXPECT_FLOAT_EQ(updates.back(), 0.7f);
  EXPECT_FLOAT_EQ(Right().ikWeight, 0.7f);
}

TEST_F(AnimationTest, ABlinkShorterThanAFrameClosesInTwoFramesAndEmptyStepSoundsStaySilent) {
  auto face = Engine::GameObject::Create("Face");
  face->SetActive(false);
  auto renderer = face->AddComponent<Engine::SkinnedMeshRenderer>();
  auto mesh = Engine::Mesh::Create("Face");
  // The only blend shape, so it has index 0, the one read below.
  mesh->AddBlendShape("EyesClosed");
  renderer->SetSharedMesh(mesh);
  auto blink = face->AddComponent<Core::Characters::CharacterEyeBlink>();
  blink->targetMesh = renderer;
  // Equal bounds fix the wait at half a second, which puts the blink inside the one-second limit
  // of the first RunUntil.
  blink->randomCooldown = Engine::Vector2(0.5f, 0.5f);
  blink->closeTime = 0.01f;  // shorter than a frame
  face->SetActive(true);
  std::vector<float> weights;
  // The condition also records the weight each time it is polled. The last entry is the 100 that
  // ended the wait, so the entry before it is the value one poll earlier.
  ASSERT_TRUE(RunUntil(
      [&] {
        weights.push_back(renderer->GetBlendShapeWeight(0));
        return weights.back() == 100.0f;
      },
      1.0));
  // The frame the blink starts writes the start weight again; the next one the closed weight.
  ASSERT_GE(weights.size(), 2u);
  EXPECT_FLOAT_EQ(weights[weights.size() - 2], 0.0f);
  ASSERT_TRUE(RunUntil([&] { return renderer->GetBlendShapeWeight(0) == 0.0f; }, 0.2));

  // Goes on the model, where the relay sits, and must find it without being told.
  auto steps = model->AddComponent<Core::Characters::CharacterFootSteps>();
  EXPECT_EQ(steps->eventsHandler, events);
  events->OnFootStepEventInvoke();  // no sounds authored: nothing plays, nothing is logged
  EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace
