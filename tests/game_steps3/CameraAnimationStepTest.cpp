/*
 * Checks when interaction steps complete: timed animations, blend shapes and inverse kinematics on
 * the customer a desk is serving, and a vehicle call that needs no desk. A test configures a step,
 * starts it with DoNeedInteraction, moves the engine clock and compares the completion count or
 * time with the expected one. The fixtures build on each other, so the desk has its customer
 * before a step is initialised, and the IK fixture adds a controller to that same customer. The
 * count is shared by the steps of one test, so later checks expect a running total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "engine/render/Mesh.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Interactable/InteractionBehavior/Animation_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/BlendShapePlayer_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CallTrack_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SetCharacterIK_InteractionBehavior.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Characters::CharacterIKController;
using Core::Interactable::InteractablePlace;

namespace Steps3 {
namespace {

class ServedStepTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    desk = TestSupport::BuildPlace<InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
    customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -3));
    desk.place->currentActor = customer;
  }
  template <class T>
  Ptr<T> ServedStep(const std::string& name) {
    auto step = NewStep<T>(name, desk.root->transform());
    step->Init();
    return step;
  }

  TestSupport::PlaceParts desk;
  Ptr<Actor> customer;
};

// ---- Animation -----------------------------------------------------------------------------

struct AnimationCase {
  std::string name;
  bool skipComplete;
  float animationTime;
  // True when the step must complete inside DoNeedInteraction, before a frame has passed.
  bool completeAtOnce;
  double endAfter;  // the end of the animation: its completion or skip report
};

class AnimationTimingTest : public ServedStepTest, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnimationTimingTest, CompletesAfterTheAnimationInRealTimeOrAtOnceWithSkip) {
  const AnimationCase c = GetParam();
  auto step = ServedStep<Animation_InteractionBehavior>("Animation");
  step->skipComplete = c.skipComplete;
  step->animationTime = c.animationTime;
  std::vector<std::string> order;
  step->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("complete"); });
  step->OnSkipCompleteInteraction().Add([&](InteractionBehaviorBase*) { order.push_back("end"); });
  Time::SetTimeScale(0.0f);  // the delay runs on real time
  step->DoNeedInteraction();
  EXPECT_EQ(c.completeAtOnce ? 1 : 0, completions);
  const double start = Time::unscaledTimeAsDouble();
  // The negative value means not ended yet. If the end never comes it stays -1, and the difference
  // from start is negative and fails the last check.
  double ended = -1.0;
  RunUntil([&] {
    if (!order.empty() && order.back() == "end" && ended < 0.0) ended = Time::unscaledTimeAsDouble();
    return ended >= 0.0;
  }, 2.0);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ((std::vector<std::string>{"complete", "end"}), order) << "completes once, then reports the end";
  // One frame of slack is allowed, since the end can only be seen at a frame boundary. The
  // skipping case completes at once yet still reports its end after 0.5 s, so a skip brings
  // forward the completion and not the end.
  EXPECT_NEAR(c.endAfter, ended - start, 1.0 / 60.0 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimationTimingTest,
                         ::testing::Values(AnimationCase{"Waits", false, 0.5f, false, 0.5},
                                           AnimationCase{"Skips", true, 0.5f, true, 0.5},
                                           AnimationCase{"ZeroNextFrame", false, 0.0f, false, 1.0 / 60.0}),
                         [](const auto& info) { return info.param.name; });

// ---- Blend shapes and vehicles -------------------------------------------------------------

TEST_F(ServedStepTest, BlendShapesPlayOnTheServedCustomerAndStopWhereTheyAre) {
  // The model hangs under the customer because the first step is given no animator and has to
  // reach it through the desk's current actor.
  auto modelGo = GameObject::Create("Model");
  modelGo->transform()->SetParent(customer->transform(), false);
  auto renderer = modelGo->AddComponent<SkinnedMeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  mesh->AddBlendShape("Smile");
  renderer->SetSharedMesh(mesh);
  auto animator = modelGo->AddComponent<Core::BlendShapeAnimator>();
  animator->skinnedMesh = renderer;
  Core::BlendShapeRecord smile;
  smile.Name = "Smile";
  // At 100 weight units a second, half a second of play brings the weight to about 50; the
  // tolerance of 2 covers one frame, which moves it by 1.67.
  smile.RightSpeed = 100.0f;
  animator->records = {smile};

  auto play = ServedStep<BlendShapePlayer_InteractionBehavior>("Play");
  play->fromContext = true;
  play->blendShape = "Smile";
  play->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  Advance(0.5);
  const float halfway = renderer->GetBlendShapeWeight(0);
  EXPECT_NEAR(50.0f, halfway, 2.0f);
  auto stop = ServedStep<BlendShapePlayer_InteractionBehavior>("Stop");
  stop->animator = animator;
  stop->blendShape = "Smile";
  stop->playerMode = BlendShapePlayer_InteractionBehavior::PlayerMode::Stop;
  stop->DoNeedInteraction();
  // Stopping must hold the weight: another half second of play would have taken it from 50 to
  // about 100.
  Advance(0.5);
  EXPECT_FLOAT_EQ(halfway, renderer->GetBlendShapeWeight(0));
  play->blendShape = "Frown";  // no record: nothing
  play->DoNeedInteraction();
  EXPECT_EQ(3, completions);
}

class TrackStub : public Behaviour, public Core::TrafficSystem::ITrackSpawner {
 public:
  int calls = 0;
  void TryToSpawnCar() override { ++calls; }
};

TEST_F(StepTest, CallingAVehicleAsksTheSpawnerOnTheObjectAndCompletesAtOnce) {
  auto spawnerGo = GameObject::Create("Ambulances");
  auto spawner = spawnerGo->AddComponent<TrackStub>();
  auto call = NewStep<CallTrack_InteractionBehavior>("Call");
  // The step is given the object and not the component, so it has to look the spawner up on it.
  call->trackSpawner_editor = spawnerGo;
  call->Init();
  call->DoNeedInteraction();
  EXPECT_EQ(1, spawner->calls);
  EXPECT_EQ(1, completions);
  auto empty = NewStep<CallTrack_InteractionBehavior>("Nothing");
  empty->Init();
  empty->DoNeedInteraction();
  EXPECT_EQ(2, completions);
}

// ---- Inverse kinematics --------------------------------------------------------------------

class IKStepTest : public ServedStepTest {
 protected:
  void SetUp() override {
    ServedStepTest::SetUp();
    auto go = GameObject::Create("Body");
    // The body stays inactive while the controller is added and both hands are listed, so that it
    // is activated with a full list.
    go->SetActive(false);
    go->transform()->SetParent(customer->transform(), false);
    ik = go->AddComponent<CharacterIKController>();
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
      ik->ikSettingsList.emplace_back(goal, go->transform());
    go->SetActive(true);
    customer->ikController = ik;
    handle = GameObject::Create("Handle");
  }
  using Entry = SetCharacterIK_InteractionBehavior::IKSettings;
  using Mode = SetCharacterIK_InteractionBehavior::TargetMode;
  Ptr<SetCharacterIK_InteractionBehavior> IK(std::vector<Entry> entries) {
    auto step = ServedStep<SetCharacterIK_InteractionBehavior>("IK");
    step->ikSettings = std::move(entries);
    return step;
  }
  // Returns the game time from start to completion, or -1 if the step has not completed within the
  // 5 s limit. It waits for a count above zero, so it works only for the first completion in a
  // test.
  double RunToCompletion(SetCharacterIK_InteractionBehavior& step) {
    const double start = Time::timeAsDouble();
    step.DoNeedInteraction();
    RunUntil([&] { return completions > 0; }, 5.0);
    return completions > 0 ? completedAt - start : -1.0;
  }

  Ptr<CharacterIKController> ik;
  Ptr<GameObject> handle;
};

struct IKCase {
  std::string name;
  std::vector<std::pair<AvatarIKGoal, float>> entries;  // goal and change time
  double completeAfter;
};

class IKTimingTest : public IKStepTest, public ::testing::WithParamInterface<IKCase> {};

TEST_P(IKTimingTest, CompletesWhenTheLastChangeOfEachGoalHasEnded) {
  const IKCase c = GetParam();
  std::vector<Entry> entries;
  for (const auto& [goal, time] : c.entries) entries.push_back({goal, Mode::Target, handle->transform(), 1.0f, time});
  auto step = IK(entries);
  EXPECT_NEAR(c.completeAfter, RunToCompletion(*step), 2.0 / 60.0);
}

// Different goals change side by side: 0.3 s and 0.6 s give 0.6 s, not the sum of 0.9 s. A second
// change of the same goal counts instead of the first, so 0.6 s followed by 0.3 s gives 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Goals, IKTimingTest,
    ::testing::Values(IKCase{"Empty", {}, 1.0 / 60.0},
                      IKCase{"TwoGoalsTheLongerOne", {{AvatarIKGoal::LeftHand, 0.3f}, {AvatarIKGoal::RightHand, 0.6f}}, 0.6},
                      // The first change of the hand is replaced and never reports its end.
                      IKCase{"OneGoalTwice", {{AvatarIKGoal::LeftHand, 0.6f}, {AvatarIKGoal::LeftHand, 0.3f}}, 0.3}),
    [](const auto& info) { return info.param.name; });

TEST_F(IKStepTest, AChangeMadeElsewhereWhileWaitingEndsTheWaitWhenThatChangeEnds) {
  auto step = IK({{AvatarIKGoal::LeftHand, Mode::Target, handle->transform(), 1.0f, 1.0f}});
  step->DoNeedInteraction();
  Advance(0.2);
  // Replaces the step's own 1 s change at 0.2 s with one of 0.3 s, so the wait ends at 0.2 + 0.3 =
  // 0.5 s. The check uses the absolute time, which relies on the step starting close to time zero.
  ik->ChangeIKWeight(AvatarIKGoal::LeftHand, 0.0f, 0.3f);
  RunUntil([&] { return completions > 0; }, 3.0);
  ASSERT_EQ(1, completions);
  EXPECT_NEAR(0.5, completedAt, 3.0 / 60.0) << "the other change ended at 0.5 s";
}

TEST_F(IKStepTest, TargetModeSwitchesTheGoalOnAtOnceAndDefaultModeOffAtTheEnd) {
  auto on = IK({{AvatarIKGoal::RightHand, Mode::Target, handle->transform(), 1.0f, 0.2f}});
  on->DoNeedInteraction();
  EXPECT_TRUE(ik->Find(AvatarIKGoal::RightHand)->isWork);
  EXPECT_EQ(handle->transform(), ik->Find(AvatarIKGoal::RightHand)->workIKTarget.get());
  RunUntil([&] { return completions > 0; }, 2.0);
  EXPECT_FLOAT_EQ(1.0f, ik->Find(AvatarIKGoal::RightHand)->ikWeight);

  auto off = IK({{AvatarIKGoal::RightHand, Mode::Default, nullptr, 0.0f, 0.2f}});
  off->DoNeedInteraction();
  EXPECT_TRUE(ik->Find(AvatarIKGoal::RightHand)->isWork) << "still on while fading";
  // The count already stands at 1 from the first step, so the second completion is awaited with a
  // count above 1.
  RunUntil([&] { return completions > 1; }, 2.0);
  EXPECT_FALSE(ik->Find(AvatarIKGoal::RightHand)->isWork);
}

}  // namespace
}  // namespace Steps3
