/*
 * Follows a tool step from the published need through work, interruption and takeover to its
 * finish, then checks what the glue, stick and dental kinds add. Carriers with or without the tool
 * enter and leave through the area's Interact and StopInteract, after Need has opened the step.
 * Work runs in passes of 0.1 s, and the first one happens inside Interact, so progress stands at
 * 0.1 before any time has gone by. Results are read from the fixture's completions, needs and
 * withdrawn, and from the carrier's stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepFixture.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/HS_DentalItem.h"
#include "game/Core/Interactable/InteractionBehavior/DentalTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GlueTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StickTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Tool_InteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Interactions::InteractableArea;
using StepKit::Carrier;

namespace Steps3 {
namespace {

class ToolStepTest : public ToolFixture {};

// ---- Leaving and coming back ---------------------------------------------------------------

struct ReturnCase {
  // Picks the step type in the test and also names the test instance. A value other than "Tool"
  // builds the animated kind.
  std::string family;
  double afterReturn;  // seconds from coming back to completion
};

class ToolReturnTest : public ToolStepTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ToolReturnTest, APlainToolLosesItsProgressAnAnimatedOneKeepsIt) {
  const ReturnCase c = GetParam();
  // Base pointers let the rest of the test treat both kinds alike. The area is fetched inside the
  // branches, where the concrete type is known.
  Ptr<TimeInteractionBehaviorBase> step;
  Ptr<InteractableArea> area;
  if (c.family == "Tool") {
    // This local hides the fixture's ItemData of the same name inside the branch; ToolStep has
    // already used that one as the step's wanted item.
    auto tool = ToolStep<Tool_InteractionBehavior>(1.0f);
    area = tool->interactableArea;
    step = tool.get();
  } else {
    auto tool = ToolStep<AnimatedTool_InteractionBehavior>(1.0f);
    area = tool->interactableArea;
    step = tool.get();
  }
  auto hero = NewCarrier("Hero", true);
  Need(*step);
  area->Interact(hero.get());
  EXPECT_TRUE(step->InteractionProceed());
  // Passes run at 0, 0.1, 0.2, 0.3 and 0.4 s, so half of the 1 s is done when the hero leaves.
  Advance(0.45);
  area->StopInteract(hero.get());
  EXPECT_FALSE(step->InteractionProceed());
  // Longer than the work that was left, so a routine that kept running without a worker would
  // complete here.
  Advance(1.0);
  EXPECT_EQ(0, completions);
  area->Interact(hero.get());
  const double back = Time::timeAsDouble();
  RunUntil([&] { return completions > 0; }, 3.0);
  // From zero, ten passes fill the time between 0 and 0.9 s and the next one, at 1.0 s, completes.
  // The animated tool comes back with 0.5 done, fills the rest by 0.4 s and completes at 0.5 s.
  EXPECT_NEAR(c.afterReturn, completedAt - back, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Families, ToolReturnTest,
                         ::testing::Values(ReturnCase{"Tool", 1.0}, ReturnCase{"AnimatedTool", 0.5}),
                         [](const auto& info) { return info.param.family; });

TEST_F(ToolStepTest, WhenTheWorkerLeavesAnotherWithTheToolTakesOverFromZero) {
  auto step = ToolStep<Tool_InteractionBehavior>(1.0f);
  auto hero = NewCarrier("Hero", true);
  auto helper = NewCarrier("Helper", true);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  // The helper enters while the place is taken. The hero stays the worker, and the helper is
  // remembered as someone who can take over.
  step->interactableArea->Interact(helper.get());
  EXPECT_EQ(hero.get(), step->workCharacter.get());
  Advance(0.45);
  step->interactableArea->StopInteract(hero.get());
  // The handover happens inside StopInteract, with no time advanced and no new Interact from the
  // helper.
  EXPECT_EQ(helper.get(), step->workCharacter.get());
  EXPECT_FLOAT_EQ(0.1f, step->interactionTimePassed) << "restarted, first pass done";
}

// ---- The carry task and the finishing ------------------------------------------------------

struct FinishCase {
  std::string name;
  bool removeItem;
  // Tools left in the hero's stack, which starts with one.
  int toolsLeft;
};

class ToolFinishTest : public ToolStepTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ToolFinishTest, PublishesTheNeedOnceAndWithdrawsItWhenFinished) {
  const FinishCase c = GetParam();
  auto step = ToolStep<Tool_InteractionBehavior>(0.3f);
  step->isNeedRemoveItem = c.removeItem;
  auto hero = NewCarrier("Hero", true);
  // Filled by TryGetNeedItem when a need is open; the return value says whether there is one.
  std::vector<ItemsCarrierTask> open;
  EXPECT_FALSE(step->TryGetNeedItem(open));
  Need(*step);
  ASSERT_EQ(1u, needs.size());
  EXPECT_EQ(ItemType::Shears, needs[0].needItem);
  // The task names the wanted kind but no holder to bring it to.
  EXPECT_FALSE(needs[0].targetHolder);
  step->interactableArea->Interact(hero.get());
  ASSERT_TRUE(step->TryGetNeedItem(open)) << "still open while working";
  EXPECT_EQ(needs[0], open[0]);
  RunUntil([&] { return completions > 0; }, 2.0);
  // A second completion by hand. The need must not be published or withdrawn again, so both lists
  // keep their single entry.
  step->DoCompleteInteraction();
  EXPECT_EQ(1u, needs.size());
  ASSERT_EQ(1u, withdrawn.size());
  // The withdrawal carries a task equal to the published one, which lets a listener match the two.
  EXPECT_EQ(needs[0], withdrawn[0]);
  EXPECT_FALSE(step->TryGetNeedItem(open));
  EXPECT_EQ(c.toolsLeft, hero->stack->GetItemCount(ItemType::Shears));
  EXPECT_FALSE(step->workCharacter);
}

INSTANTIATE_TEST_SUITE_P(Removal, ToolFinishTest,
                         ::testing::Values(FinishCase{"Consumed", true, 0}, FinishCase{"Kept", false, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ToolStepTest, AStepFinishedWithoutRunningConsumesAndWithdrawsNothing) {
  auto step = ToolStep<Tool_InteractionBehavior>(1.0f);
  auto hero = NewCarrier("Hero", true);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  // Comes right after the first pass, with 0.1 of 1 s done. The completion is reported, but the
  // tool stays in the stack and the carry task is not withdrawn.
  step->CompleteImmediately();
  EXPECT_EQ(1, completions);
  step->DoCompleteInteraction();
  // Twice the working time, enough for a routine that was still alive to report a second
  // completion.
  Advance(2.0);
  EXPECT_EQ(1, completions) << "the tick routine no longer runs";
  EXPECT_TRUE(withdrawn.empty());
  EXPECT_EQ(1, hero->stack->GetItemCount(ItemType::Shears));
}

TEST_F(ToolStepTest, ACharacterWithoutTheToolOnlyGetsFeedback) {
  auto plain = ToolStep<Tool_InteractionBehavior>(1.0f);
  auto visitor = NewCarrier("Visitor", false);
  Need(*plain);
  // The plain kind answers a missing tool with the bar's additional text, the animated kind below
  // with the red bar.
  plain->interactableArea->Interact(visitor.get());
  EXPECT_FALSE(plain->InteractionProceed());
  EXPECT_TRUE(plain->progressBar->additionalText->gameObject()->activeSelf()) << "the missing-tool text";

  auto animated = ToolStep<AnimatedTool_InteractionBehavior>(1.0f);
  auto bubble = GameObject::Create("Bubble");
  bubble->transform()->SetParent(animated->transform(), false);
  animated->messageBar = bubble->AddComponent<::MessageBar>();
  Need(*animated);
  animated->interactableArea->Interact(visitor.get());
  EXPECT_FALSE(animated->InteractionProceed());
  // The visitor is kept as the character in the area although no work started. Leaving clears that
  // and takes the red bar away again.
  EXPECT_EQ(visitor.get(), animated->characterInArea.get());
  EXPECT_TRUE(animated->progressBar->redBar->gameObject()->activeSelf());
  animated->interactableArea->StopInteract(visitor.get());
  EXPECT_FALSE(animated->characterInArea);
  EXPECT_FALSE(animated->progressBar->redBar->gameObject()->activeSelf());
}

TEST_F(ToolStepTest, AZeroTimeCompletesOnTheFirstPassWithoutAProgressReport) {
  auto step = ToolStep<Tool_InteractionBehavior>(0.0f);
  int reports = 0;
  step->OnProgressChanged.Add([&](float) { ++reports; });
  auto hero = NewCarrier("Hero", true);
  Need(*step);
  // No time is advanced after this call: the pass inside Interact finds the time already used up
  // and completes before it has progress to report.
  step->interactableArea->Interact(hero.get());
  EXPECT_EQ(1, completions);
  EXPECT_EQ(0, reports);
}

// ---- Glue and stick ------------------------------------------------------------------------

TEST_F(ToolStepTest, GlueItemsPlayInTurnAsTheProgressReachesThem) {
  auto step = ToolStep<GlueTool_InteractionBehavior>(1.0f);
  std::vector<Ptr<GameObject>> parts;
  for (int i = 0; i < 3; ++i) {
    auto in = GameObject::Create("In" + std::to_string(i));
    auto out = GameObject::Create("Out" + std::to_string(i));
    // An output item starts at scale zero, so its growth to one shows that the glue item has
    // played.
    out->transform()->SetLocalScale(Vector3(0.0f));
    GlueItem item;
    item.InputItems = {in->transform()};
    item.OutputItems = {out->transform()};
    step->items.push_back(item);
    // Inputs and outputs alternate: parts[0] is In0 and parts[1] is Out0.
    parts.push_back(in);
    parts.push_back(out);
  }
  // ToolStep has already called Init, but with an empty list. It runs again now that the glue
  // items are there.
  step->Init();
  auto hero = NewCarrier("Hero", true);
  Need(*step);
  step->interactableArea->Interact(hero.get());  // progress 0.1: the first glue item
  EXPECT_TRUE(step->items[0].IsUsed);
  EXPECT_FALSE(step->items[1].IsUsed);
  // Passes up to 0.7 s make eight, so progress is 0.8: beyond the second glue item but short of
  // the third.
  Advance(0.75);
  EXPECT_EQ(Vector3(0.0f), parts[0]->transform()->localScale());
  EXPECT_EQ(Vector3(1.0f), parts[1]->transform()->localScale());
  EXPECT_TRUE(step->items[1].IsUsed) << "progress 0.5 and beyond: the second";
  EXPECT_FALSE(step->items[2].IsUsed);
  RunUntil([&] { return completions > 0; }, 2.0);
  EXPECT_FALSE(step->items[2].IsUsed) << "completion marks every glue item unused again";
}

TEST_F(ToolStepTest, AStickShakesItsTargetWhileWorkingAndRestoresItsScale) {
  auto step = ToolStep<StickTool_InteractionBehavior>(5.0f);
  auto target = GameObject::Create("Stick");
  step->shakeTarget = target->transform();
  step->shakeStrength = Vector3(0.5f);
  step->shakeDuration = 0.2f;
  step->shakeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  step->shakeInterval = 0.1f;
  auto hero = NewCarrier("Hero", true);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  // Half of the 0.2 s shake, so the scale is read while the target is away from its rest size.
  Advance(0.1);
  EXPECT_GT(target->transform()->localScale().x, 1.0f);
  // The scale has to be back when this call returns, not at the end of the running shake.
  step->interactableArea->StopInteract(hero.get());
  EXPECT_EQ(Vector3(1.0f), target->transform()->localScale());
  // Longer than one shake and one interval together (0.3 s), so a shake still scheduled would
  // show.
  Advance(0.5);
  EXPECT_EQ(Vector3(1.0f), target->transform()->localScale());
}

// ---- Dental tools --------------------------------------------------------------------------

class DentalStepTest : public ToolStepTest {
 protected:
  // Turns the tool in the hero's stack into a tray: the dental component sits on that item and the
  // three tools are its children. Tests then need to add only the paths.
  void SetUp() override {
    ToolStepTest::SetUp();
    step = ToolStep<DentalTool_InteractionBehavior>(1.0f);
    hero = NewCarrier("Hero", true);
    auto item = hero->stack->GetLastItem();
    auto dental = item->gameObject()->AddComponent<Core::InteractableItems::HS_DentalItem>();
    for (int i = 0; i < 3; ++i) {
      auto tool = GameObject::Create("DentalTool" + std::to_string(i));
      tool->transform()->SetParent(item->transform(), false);
      // Offsets of 0.1, 0.2 and 0.3 tell the tools apart, so a tool put back into another one's
      // place is noticed.
      tool->transform()->SetLocalPosition(Vector3(0.1f * static_cast<float>(i + 1), 0, 0));
      tools.push_back(tool->transform());
    }
    dental->firstDentalTool = tools[0];
    dental->secondDentalTool = tools[1];
    dental->thirdDentalTool = tools[2];
  }
  // Adds one animation entry per path, each with its own start object. Call it before the
  // interaction, since the step pairs entries with tools when the work starts.
  void Paths(int count) {
    for (int i = 0; i < count; ++i) {
      auto go = GameObject::Create("ToolPath" + std::to_string(i));
      auto path = go->AddComponent<Path_InteractionBehavior>();
      path->path = std::make_shared<WaypointPath>(
          std::vector<WaypointPath::Waypoint>{{Vector3(0, 0, 0), Vector3(0.0f), 0.0f}, {Vector3(0, 0, 50), Vector3(0.0f), 0.0f}},
          false);
      path->PathReferenceChanged();
      path->defaultSpeedSettings = {1.0f, 1.0f, AnimationCurve::Constant(0.0f, 1.0f, 1.0f)};
      auto start = GameObject::Create("Start" + std::to_string(i));
      DentalToolAnimationSettings settings;
      settings.Path = path;
      settings.StartPoint = start->transform();
      step->toolsAnimation.push_back(settings);
    }
  }

  Ptr<DentalTool_InteractionBehavior> step;
  Ptr<Carrier> hero;
  std::vector<Ptr<Transform>> tools;
};

TEST_F(DentalStepTest, TheToolsRunAlongTheirPathsWhileWorkingAndGoBackToTheTray) {
  Paths(3);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  ASSERT_EQ(3u, step->toolsData.size());
  Advance(0.3);
  for (int i = 0; i < 3; ++i) {
    // While working, a tool hangs under the start point of its own entry and not under the tray.
    EXPECT_EQ(step->toolsAnimation[static_cast<size_t>(i)].StartPoint.get(), tools[static_cast<size_t>(i)]->parent());
    EXPECT_GT(tools[static_cast<size_t>(i)]->position().z, 0.1f) << i;
  }
  step->StopInteraction();
  EXPECT_TRUE(step->toolsData.empty());
  for (int i = 0; i < 3; ++i) {
    // The local offset is compared, so the tool must be under the tray again and in its old place
    // there.
    EXPECT_EQ(Vector3(0.1f * static_cast<float>(i + 1), 0, 0), tools[static_cast<size_t>(i)]->localPosition()) << i;
  }
  step->StopInteraction();  // nothing held any more: nothing happens
}

struct DentalCountCase {
  int paths;
  // The smaller of the path count and the three tools: 2 paths move 2, 4 move 3 and 0 move none.
  int moved;
};

class DentalCountTest : public DentalStepTest, public ::testing::WithParamInterface<DentalCountCase> {};

TEST_P(DentalCountTest, AListOfAnotherLengthMovesOnlyTheToolsItHasEntriesFor) {
  const DentalCountCase c = GetParam();
  Paths(c.paths);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  EXPECT_EQ(static_cast<size_t>(c.moved), step->toolsData.size());
  // The mismatch is logged once for the whole list, not once per tool.
  EXPECT_EQ(1, Logged("tool paths for 3 dental tools"));
  for (int i = 0; i < 3; ++i) {
    const bool onPath = tools[static_cast<size_t>(i)]->parent() != hero->stack->GetLastItem()->transform();
    EXPECT_EQ(i < c.moved, onPath) << i;
  }
  // Completion depends on the working time and not on the moved tools, so it arrives even with no
  // path at all.
  RunUntil([&] { return completions > 0; }, 3.0);
  EXPECT_EQ(1, completions);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DentalCountTest,
                         ::testing::Values(DentalCountCase{2, 2}, DentalCountCase{4, 3}, DentalCountCase{0, 0}));

TEST_F(DentalStepTest, AnIdleDentalStepIgnoresCompletionRequests) {
  Paths(3);
  step->CompleteImmediately();
  EXPECT_EQ(0, completions);
  Need(*step);
  // Now the need is open but nobody has interacted, and the request is still ignored. The plain
  // tool step above does complete on this call, with a worker in place.
  step->CompleteImmediately();
  EXPECT_EQ(0, completions) << "needed but nobody working";
}

}  // namespace
}  // namespace Steps3
