#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Idle (loop, 1 s) ⇄ Walk (loop, 0.8 s) on IsMoving; Spin (1.5 s, no loop) from any state on a
// trigger, back to Idle at its end; an upper-body layer with an IK pass.
std::shared_ptr<AnimatorController> CharacterController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed");
  c->AddBool("IsMoving");
  c->AddTrigger("Spin");
  c->AddInt("Mode", 2);
  auto& base = c->AddLayer("Base Layer");
  auto& idle = base.AddState("Idle", 1.0f, true);
  idle.AddTransition("Walk", 0.0f).When(AnimatorConditionMode::If, "IsMoving");
  auto& walk = base.AddState("Walk", 0.8f, true);
  walk.AddEvent(0.2f, "OnFootStepEventInvoke").AddEvent(0.6f, "OnFootStepEventInvoke");
  walk.AddTransition("Idle", 0.0f).When(AnimatorConditionMode::IfNot, "IsMoving");
  auto& spin = base.AddState("Spin", 1.5f);
  spin.AddEvent(0.5f, "InvokeWrenchWorkInteract");
  auto& back = spin.AddTransition("Idle", 0.0f);
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  auto& any = base.AddAnyStateTransition("Spin", 0.0f).When(AnimatorConditionMode::If, "Spin");
  any.canTransitionToSelf = false;
  auto& upper = c->AddLayer("Upper", 0.0f);
  upper.ikPass = true;
  upper.AddState("Empty", 1.0f, true);
  return c;
}

class Relay : public AnimationEventRelay {
 public:
  Relay() {
    Bind("OnFootStepEventInvoke", [this] { steps.push_back(Time::time()); });
    Bind("InvokeWrenchWorkInteract", [this] { ++wrench; });
  }
  std::vector<float> steps;
  int wrench = 0;
};

class HandsIK : public Behaviour, public IAnimatorIKReceiver {
 public:
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    auto animator = GetComponent<Animator>();
    if (!reach) return;
    animator->SetIKPosition(AvatarIKGoal::RightHand, {1.0f, 2.0f, 3.0f});
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.75f);
    animator->SetLookAtWeight(1.0f, 0.3f);
  }
  std::vector<int> layers;
  bool reach = true;
};

class AnimatorTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    model = GameObject::Create("Model");
    animator = model->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(CharacterController());
  }
  std::string Current(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }

  Ptr<GameObject> model;
  Ptr<Animator> animator;
};

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndCanBeResetBefore) {
  animator->SetTrigger("Spin");
  animator->ResetTrigger("Spin");
  Step();
  EXPECT_EQ(Current(), "Idle");

  animator->SetTrigger(Animator::StringToHash("Spin"));
  EXPECT_TRUE(animator->IsTriggerSet(StringToHash("Spin")));
  Step();
  EXPECT_EQ(Current(), "Spin");
  EXPECT_FALSE(animator->IsTriggerSet(StringToHash("Spin")));
  // Setting it again while spinning cannot restart the state; the trigger waits.
  animator->SetTrigger("Spin");
  Step();
  EXPECT_EQ(Current(), "Spin");
  EXPECT_TRUE(animator->IsTriggerSet(StringToHash("Spin")));
}

TEST_F(AnimatorTest, BoolTransitionsAndExitTimeReturn) {
  animator->SetBool("IsMoving", true);
  Step();
  EXPECT_EQ(Current(), "Walk");
  animator->SetBool("IsMoving", false);
  Step();
  EXPECT_EQ(Current(), "Idle");
  // Spin lasts 1.5 s and returns to Idle at its end; the pending trigger is reset first.
  animator->Play("Spin", 0, 0.0f);
  Advance(1.4);
  EXPECT_EQ(Current(), "Spin");
  Advance(0.2);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTargetOverTheDampTime) {
  animator->SetFloat("Speed", 1.0f, 0.1f, kFrame);
  float first = animator->GetFloat("Speed");
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.5f);
  for (int i = 0; i < 11; ++i) animator->SetFloat("Speed", 1.0f, 0.1f, kFrame);
  EXPECT_GT(animator->GetFloat("Speed"), 0.5f);
  for (int i = 0; i < 60; ++i) animator->SetFloat("Speed", 1.0f, 0.1f, kFrame);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
  // No time passed: no change; no damping: at once.
  animator->SetFloat("Speed", 0.0f, 0.1f, 0.0f);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
  animator->SetFloat("Speed", 0.25f, 0.0f, kFrame);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.25f);
}

TEST_F(AnimatorTest, CrossFadeDurationAndOffsetInSecondsOrFractions) {
  struct Case {
    bool fixed;
    float duration, offset;
    double expectTransitionSeconds, expectStartSeconds;
  };
  // Spin is 1.5 s long.
  for (Case c : {Case{true, 0.5f, 0.3f, 0.5, 0.3}, Case{false, 0.5f, 0.2f, 0.75, 0.3}, Case{false, 0.0f, 0.0f, 0.0, 0.0}}) {
    animator->Play("Idle", 0, 0.0f);
    if (c.fixed) {
      animator->CrossFadeInFixedTime("Spin", c.duration, 0, c.offset);
    } else {
      animator->CrossFade("Spin", c.duration, 0, c.offset);
    }
    if (c.expectTransitionSeconds == 0.0) {
      EXPECT_FALSE(animator->IsInTransition(0));
      EXPECT_EQ(Current(), "Spin");
      EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
      continue;
    }
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).duration, c.expectTransitionSeconds, 1e-6);
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime * 1.5f, c.expectStartSeconds, 1e-5);
    EXPECT_EQ(Current(), "Idle");
    Advance(c.expectTransitionSeconds - 0.05);
    EXPECT_TRUE(animator->IsInTransition(0));
    Advance(0.1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Spin");
    double expected = c.expectStartSeconds + c.expectTransitionSeconds + 0.05;
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 1.5, expected, 2.0 * kFrame);
  }
}

TEST_F(AnimatorTest, ClipEventsFireAtTheirTimesOnTheRelay) {
  auto relay = model->AddComponent<Relay>();
  animator->SetBool("IsMoving", true);
  animator->Play("Walk", 0, 0.0f);
  Advance(2.0);  // 2.5 loops of 0.8 s: steps at 0.2, 0.6, 1.0, 1.4, 1.8
  ASSERT_EQ(relay->steps.size(), 5u);
  float expected[] = {0.2f, 0.6f, 1.0f, 1.4f, 1.8f};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_GE(relay->steps[i], expected[i] - 1e-4f) << i;
    EXPECT_LT(relay->steps[i], expected[i] + kFrame + 1e-4f) << i;
  }
  // An event at the entry time fires on the first update.
  animator->PlayInFixedTime("Spin", 0, 0.5f);
  Step();
  EXPECT_EQ(relay->wrench, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTest, EventWithoutReceiverLogsAnError) {
  animator->Play("Spin", 0, 0.0f);
  Advance(0.6);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AnimationEvent 'InvokeWrenchWorkInteract' on animation 'Spin' has no receiver!"));
}

TEST_F(AnimatorTest, CompletionCallbacksAndEnterExitOrder) {
  std::vector<std::string> order;
  animator->OnStateEntered.Add([&](int, AnimatorStateInfo i) { order.push_back("enter " + i.name); });
  animator->OnStateExited.Add([&](int, AnimatorStateInfo i) { order.push_back("exit " + i.name); });
  animator->OnStateCompleted.Add([&](int layer, AnimatorStateInfo i) {
    if (layer == 0) order.push_back("complete " + i.name);
  });
  int done = 0;
  animator->Play("Spin", 0, 0.0f);
  animator->CallWhenStateCompletes(0, "Spin", [&] { ++done; });
  Completion completion = animator->WhenStateCompletes(0, "Spin");
  Advance(1.4);
  EXPECT_FALSE(completion.IsDone());
  Advance(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(completion.IsDone());
  std::vector<std::string> expected = {"exit Idle", "enter Spin", "complete Spin", "exit Spin", "enter Idle"};
  EXPECT_EQ(order, expected);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  animator->SetFloat("Nope", 1.0f);
  animator->SetFloat("Nope", 2.0f);
  animator->SetBool("Speed", true);  // a float
  animator->Play("Nowhere");
  EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_EQ(Current(), "Idle");

  auto bare = GameObject::Create("Bare")->AddComponent<Animator>();
  bare->SetBool("IsMoving", true);
  bare->SetTrigger("Spin");
  EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
  Step();
}

TEST_F(AnimatorTest, DeactivationForgetsStateUnlessKept) {
  animator->SetInteger("Mode", 7);
  animator->Play("Walk");
  model->SetActive(false);
  model->SetActive(true);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(animator->GetInteger("Mode"), 2);

  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Walk");
  model->SetActive(false);
  Advance(1.0);
  model->SetActive(true);
  EXPECT_EQ(Current(), "Walk");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // no time passed while inactive
}

TEST_F(AnimatorTest, SpeedAndUnscaledTime) {
  animator->Play("Idle", 0, 0.0f);
  animator->SetSpeed(2.0f);
  Advance(0.25);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  world->time().timeScale = 0.0f;
  Advance(0.25);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  Advance(0.25);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, LayersAndIKGoalsPerLayer) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  animator->SetLayerWeight(0, 0.2f);
  animator->SetLayerWeight(1, 3.0f);
  EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);

  auto ik = model->AddComponent<HandsIK>();
  Step();
  EXPECT_EQ(ik->layers, std::vector<int>{1});
  const IKGoalState& hand = animator->GetIKGoal(1, AvatarIKGoal::RightHand);
  EXPECT_EQ(hand.position, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(hand.positionWeight, 0.75f);
  EXPECT_EQ(animator->GetLookAt(1).bodyWeight, 0.3f);
  EXPECT_EQ(animator->GetIKGoal(0, AvatarIKGoal::RightHand).positionWeight, 0.0f);
  // A pass that sets nothing leaves no IK on the goal.
  ik->reach = false;
  Step();
  EXPECT_EQ(animator->GetIKGoal(1, AvatarIKGoal::RightHand).positionWeight, 0.0f);
  EXPECT_EQ(animator->GetIKGoal(1, AvatarIKGoal::RightHand).position, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(StringToHashTest, IsTheCrc32OfTheName) {
  EXPECT_EQ(StringToHash(""), 0);
  EXPECT_EQ(static_cast<uint32_t>(StringToHash("123456789")), 0xCBF43926u);
  EXPECT_NE(StringToHash("Speed"), StringToHash("speed"));
  // Lengths with and without a tail past whole four-byte steps.
  const struct {
    const char* name;
    uint32_t crc;
  } cases[] = {{"a", 0xE8B7BE43u}, {"abcd", 0xED82CD11u}, {"The quick brown fox jumps over the lazy dog", 0x414FA339u}};
  for (const auto& c : cases) EXPECT_EQ(static_cast<uint32_t>(StringToHash(c.name)), c.crc) << c.name;
}

}  // namespace

namespace {

TEST_F(AnimatorTest, InterruptedCrossFadeStartsFromItsDestination) {
  animator->CrossFadeInFixedTime("Walk", 0.5f, 0);
  animator->SetBool("IsMoving", true);
  Advance(0.1);
  animator->CrossFadeInFixedTime("Spin", 0.2f, 0);
  EXPECT_EQ(Current(), "Walk");
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Spin");
  Advance(0.25);
  EXPECT_EQ(Current(), "Spin");
}

TEST_F(AnimatorTest, DegenerateStatesDoNotStallTheFrame) {
  auto c = std::make_shared<AnimatorController>();
  auto& layer = c->AddLayer("Base");
  layer.AddState("Blink", 0.0f, true).AddEvent(0.0f, "Nothing");
  layer.AddState("Tiny", 1e-7f, true);
  auto relay = model->AddComponent<AnimationEventRelay>();
  relay->Bind("Nothing", [] {});
  animator->SetRuntimeAnimatorController(c);
  Advance(0.5);
  animator->Play("Tiny");
  Advance(0.5);
  EXPECT_EQ(Current(), "Tiny");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
