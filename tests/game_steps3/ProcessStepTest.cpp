/*
 * Puts steps that work through a process under test: tools moved round a loop of points, dough
 * that is flattened, hair, a rocking chair, falling apples and an aquarium. The tool cases build a
 * step, give a carrier the tool, open the step with Need and let the area's Interact start the
 * work. The machines at the end have no worker and start straight from DoNeedInteraction. Both
 * groups report through the fixture's completions and completedAt, so a test moves time with
 * Advance or RunUntil and then reads those together with the scene objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedPathTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedRollingPin_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ClearAquarium_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/FallApples_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/HairCut_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/HairVarnish_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/VRChair_InteractionBehavior.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Interactions::InteractableArea;
using StepKit::Carrier;

namespace Steps3 {
namespace {

// Counts the cuts instead of changing a model.
class CountingHair : public Core::Characters::Actors::Helpers::BS_ActorHairHelper {
 public:
  int cuts = 0;
  // The argument is ignored, so cuts counts calls whatever kind of cut they ask for.
  void HairCut(bool) override { ++cuts; }
};

class ProcessStepTest : public ToolFixture {
 protected:
  // The stack already holds one tool, which is why tests can take GetLastItem before any work has
  // started.
  Ptr<Carrier> Worker() { return NewCarrier("Stylist", true); }
  // Creates unparented objects, so each given vector is the world position of its point. The order
  // of the vectors is the order in which the step visits them.
  std::vector<Ptr<Transform>> Loop(std::vector<Vector3> at) {
    std::vector<Ptr<Transform>> points;
    for (size_t i = 0; i < at.size(); ++i) {
      auto go = GameObject::Create("Point" + std::to_string(i));
      go->transform()->SetPosition(at[i]);
      points.push_back(go->transform());
    }
    return points;
  }
};

TEST_F(ProcessStepTest, TheToolTravelsRoundTheLoopWhileWorkingAndGoesBackWhenStopped) {
  auto step = ToolStep<AnimatedPathTool_InteractionBehavior>(5.0f);
  step->animationPath = Loop({Vector3(10, 0, 0), Vector3(10, 0, 10)});
  step->perCircleTime = 1.0f;
  auto stylist = Worker();
  auto item = stylist->stack->GetLastItem();
  // Remembered before the start, because the step takes the item under its own transform while it
  // works. The check after the stop compares with this parent.
  Transform* home = item->transform()->parent();
  Need(*step);
  step->interactableArea->Interact(stylist.get());
  ASSERT_EQ(item.get(), step->animatedItem.get());
  EXPECT_EQ(step->transform(), item->transform()->parent());
  EXPECT_EQ(Vector3(10, 0, 0), item->transform()->position()) << "placed at the first point";
  // Pop-in (0.3 s), then half a pass (0.5 s) at the first point and half a pass to the second.
  Advance(1.3);
  // A leg of 10 units in 0.5 s averages 20 units per second, so a tolerance of 1 leaves about 0.05
  // s for frame rounding.
  EXPECT_NEAR(10.0f, item->transform()->position().z, 1.0f) << "at the second point";
  EXPECT_EQ(Vector3(1.0f), item->transform()->localScale());

  step->interactableArea->StopInteract(stylist.get());  // no visual: not counted as leaving
  EXPECT_TRUE(step->InteractionProceed());
  // Read while the work still runs, so that a stop which cleared the progress would show up as a
  // difference below.
  const float passed = step->interactionTimePassed;
  step->StopInteraction();
  EXPECT_FALSE(step->animatedItem);
  EXPECT_EQ(home, item->transform()->parent());
  EXPECT_EQ(Vector3(0.0f), item->transform()->localPosition());
  EXPECT_FLOAT_EQ(passed, step->interactionTimePassed) << "the progress stays";
  step->StopInteraction();  // nothing animated: only the routine stops
}

TEST_F(ProcessStepTest, AVarnishRestartedWhileWorkingStillReturnsTheItemToTheStack) {
  auto step = ToolStep<HairVarnish_InteractionBehavior>(5.0f);
  step->interactItemAnimatePath = Loop({Vector3(0, 2, 0), Vector3(1, 2, 0)});
  auto stylist = Worker();
  auto item = stylist->stack->GetLastItem();
  Transform* home = item->transform()->parent();
  Need(*step);
  step->interactableArea->Interact(stylist.get());
  Advance(0.5);
  // No stop comes in between, so the item is away from the stack when this start runs. The parent
  // check at the end would catch a restart that took the item's place at work for its home.
  step->StartInteraction();  // the animation restarts
  // No time has passed since the restart: the item is put back on the first point by the call
  // itself.
  EXPECT_EQ(Vector3(0, 2, 0), item->transform()->position());
  step->StopInteraction();
  EXPECT_EQ(home, item->transform()->parent());
  EXPECT_FALSE(step->animateItem);
}

TEST_F(ProcessStepTest, AOnePointLoopKeepsTheItemAtThatPoint) {
  auto step = ToolStep<AnimatedPathTool_InteractionBehavior>(5.0f);
  step->animationPath = Loop({Vector3(3, 1, 0)});
  auto stylist = Worker();
  Need(*step);
  step->interactableArea->Interact(stylist.get());
  // Three seconds stay below the 5 s of work, so the step still holds its item when the position
  // is read.
  Advance(3.0);
  EXPECT_EQ(Vector3(3, 1, 0), step->animatedItem->transform()->position());
}

TEST_F(ProcessStepTest, TheRollingPinFlattensTheDoughWithTheProgress) {
  auto step = ToolStep<AnimatedRollingPin_InteractionBehavior>(1.0f);
  auto dough = GameObject::Create("Dough");
  // The axes differ so that a change to x or z, or a uniform scale, would be noticed. Flattening
  // may touch y alone.
  dough->transform()->SetLocalScale(Vector3(2, 1, 3));
  step->dought = dough->transform();
  step->doughtMinSize = 0.2f;
  auto stylist = Worker();
  Need(*step);
  step->interactableArea->Interact(stylist.get());
  // Interact already runs the first pass, which brings a 1 s step to progress 0.1. The height goes
  // from 1 towards 0.2, so it stands at 1 + 0.1 * (0.2 - 1) = 0.92.
  EXPECT_FLOAT_EQ(1.0f + 0.1f * (0.2f - 1.0f), dough->transform()->localScale().y);
  RunUntil([&] { return completions > 0; }, 3.0);
  EXPECT_NEAR(0.2f, dough->transform()->localScale().y, 1e-5f);
  EXPECT_EQ(2.0f, dough->transform()->localScale().x);
  EXPECT_EQ(3.0f, dough->transform()->localScale().z);
}

TEST_F(ProcessStepTest, ANormalHairCutRunsItsCompletionEffectTwice) {
  auto step = ToolStep<HairCut_InteractionBehavior>(0.3f);
  auto customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, 2));
  auto hair = customer->gameObject()->AddComponent<CountingHair>();
  auto helper = customer->gameObject()->AddComponent<Core::Characters::Actors::Helpers::BS_ActorHelper>();
  helper->SetBS_ActorHairHelper(hair.get());
  // The context names the served customer, on whose object the hair helper has been registered
  // through BS_ActorHelper. It is set before the need, so the step knows its customer when the
  // work begins.
  step->SetContext(InteractionBehaviorContext(customer.get()));
  auto stylist = Worker();
  Need(*step);
  step->interactableArea->Interact(stylist.get());
  RunUntil([&] { return completions > 0; }, 2.0);
  EXPECT_EQ(1, hair->cuts);
  // The timed run has made the first cut. A direct call applies the effect once more, which takes
  // the count from 1 to 2.
  step->DoCompleteInteraction();
  EXPECT_EQ(2, hair->cuts);
  EXPECT_EQ(0, stylist->stack->GetItemCount(ItemType::Shears)) << "the tool is used up";
}

// ---- Machines that run themselves ----------------------------------------------------------

struct ChairCase {
  std::vector<float> frames;
  float interactionTime;
  // Loop count the running sequence must report for these frames and this interaction time.
  int loops;
};

class VRChairTest : public ProcessStepTest, public ::testing::WithParamInterface<ChairCase> {};

TEST_P(VRChairTest, RocksForAsManyLoopsAsFillTheTimeAndFollowsTheAnimation) {
  const ChairCase c = GetParam();
  auto chairGo = GameObject::Create("Chair");
  auto go = GameObject::Create("VR");
  // The object stays inactive while the component is added and filled, so activation comes when
  // the frames and bounce values are already in place.
  go->SetActive(false);
  auto step = go->AddComponent<VRChair_InteractionBehavior>();
  Watch(*step);
  step->chair = chairGo->transform();
  step->useProgressBar = false;
  step->interactionTime = c.interactionTime;
  for (float d : c.frames) step->frames.push_back({Vector3(0, 0, 10), d, AnimationCurve::Linear(0, 0, 1, 1)});
  step->bounceOffset = 0.2f;
  step->bounceCircleDuration = 0.5f;
  go->SetActive(true);
  step->Init();
  step->DoNeedInteraction();
  // Read before any time passes: the sequence exists as soon as DoNeedInteraction returns.
  EXPECT_EQ(c.loops, step->playingSequence.Loops());
  float total = 0.0f;
  for (float d : c.frames) total += d;
  const double start = Time::timeAsDouble();
  RunUntil([&] { return completions > 0; }, 60.0);
  // The first frame plays once, as the sequence's start delay; the others loop.
  const double animation = c.frames[0] + c.loops * (total - c.frames[0]);
  EXPECT_NEAR(animation, completedAt - start, 0.25) << "the whole animation, not the interaction time";
}

INSTANTIATE_TEST_SUITE_P(Frames, VRChairTest,
                         ::testing::Values(ChairCase{{1.0f, 1.5f, 1.5f}, 10.0f, 3}, ChairCase{{1.0f, 1.0f}, 2.0f, 1}));

TEST_F(ProcessStepTest, ApplesFallTogetherHopAndCompleteASecondAfterTheLongestHop) {
  auto step = NewStep<FallApples_InteractionBehavior>("Apples");
  step->appleFallDuration = 0.5f;
  step->appleFallCurve = AnimationCurve::Linear(0, 0, 1, 1);
  for (int i = 0; i < 2; ++i) {
    ApplePathNode node;
    node.Apple = GameObject::Create("Apple" + std::to_string(i))->transform();
    node.Path = Loop({Vector3(static_cast<float>(i), 0, 0), Vector3(static_cast<float>(i), 0, 2), Vector3(static_cast<float>(i), 0, 4)});
    // The hops differ in length, which shows that the longest one sets the end and not the first
    // or the last to start.
    node.JumpDuration = i == 0 ? 0.5f : 1.0f;
    node.JumpCurve = AnimationCurve::Linear(0, 0, 1, 1);
    step->nodes.push_back(node);
  }
  const double start = Time::timeAsDouble();
  step->DoNeedInteraction();
  RunUntil([&] { return completions > 0; }, 5.0);
  // Fall 0.5 s, longest hop 1 s and a closing wait of 1 s make 2.5 s. Counting the shorter hop
  // would give 2 s, far outside the tolerance of two frames at 60 per second.
  EXPECT_NEAR(0.5 + 1.0 + 1.0, completedAt - start, 2.0 / 60.0);
  EXPECT_EQ(Vector3(1, 0, 4), step->nodes[1].Apple->position()) << "the apples stay where their paths end";
}

TEST_F(ProcessStepTest, AnAquariumWithoutDirtCompletesWhenTheLastSphereIsGone) {
  // Builds a straight path one unit long. PathReferenceChanged has to follow the assignment, since
  // it tells the component that its path is a new one.
  auto Path = [&](const std::string& name) {
    auto path = GameObject::Create(name)->AddComponent<Path_InteractionBehavior>();
    path->path = std::make_shared<WaypointPath>(
        std::vector<WaypointPath::Waypoint>{{Vector3(0, 0, 0), Vector3(0.0f), 0.0f}, {Vector3(0, 0, 1), Vector3(0.0f), 0.0f}},
        false);
    path->PathReferenceChanged();
    path->defaultSpeedSettings = {1.0f, 1.0f, AnimationCurve::Constant(0.0f, 1.0f, 1.0f)};
    return path;
  };
  auto step = NewStep<ClearAquarium_InteractionBehavior>("Aquarium");
  step->useProgressBar = false;
  step->interactionTime = 1.0f;
  step->inputPath = Path("In");
  step->outputPath = Path("Out");
  // The template names are also the keys under which the pool is asked for its spawned objects at
  // the end.
  step->dirtySphere = Template("dirty_sphere", [](GameObject&) {});
  step->cleanedSphere = Template("clean_sphere", [](GameObject&) {});
  step->cleaningRate = 0.4f;
  step->Init();
  step->DoNeedInteraction();
  // The dirt was done at once, so the first clean sphere to leave ends the supply; the step
  // completes once neither path lists a sphere.
  RunUntil([&] { return completions > 0; }, 10.0);
  ASSERT_EQ(1, completions);
  EXPECT_TRUE(step->inputObjects.empty());
  EXPECT_TRUE(step->outputObjects.empty());
  EXPECT_FALSE(step->isEnd);
  // Gives a supply that still ran time to spawn again, and a second completion time to arrive. The
  // pool counts and the completion count must not move.
  Advance(2.0);
  auto& pool = world->System<PoolSystem>();
  EXPECT_EQ(0, pool.SpawnedCount("dirty_sphere")) << "the supply stopped";
  EXPECT_EQ(0, pool.SpawnedCount("clean_sphere"));
  EXPECT_EQ(1, completions);
}

}  // namespace
}  // namespace Steps3
