/*
 * Exercises timed work that moves on in 0.1 s ticks, and work that also needs a character with the
 * right tool inside an area. ExitClock and ToolState each add a hook after the base exit, so a
 * test can see when the work has ended. Entering a state arms it. The timed test then calls
 * StartInteraction itself, while for the tool state Interact and StopInteract on the area start
 * and stop the work. The tests move the simulated clock with Step, Advance and RunUntil, which
 * lets them compare times and tick counts closely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game_steps/StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTimeInteractionState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWorkWithToolState.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::CarService::CarServiceState;
using Core::CarService::CarTimeInteractionState;
using Core::CarService::CarWorkWithToolState;
using Core::TrafficSystem::Car;
using StepKit::Carrier;
using ItemsCarrierTask = CarWorkWithToolState::ItemsCarrierTask;

namespace {

// A timed state that records when it exits.
class ExitClock : public CarTimeInteractionState {
 public:
  // One time stamp per exit, in simulated seconds. An empty list means the state has not exited
  // yet, which is what the waiting loop polls.
  std::vector<double> exits;
  void ExitState(Car* car) override {
    // The base exit runs first, so the stamp is taken after the state has done its own part.
    CarTimeInteractionState::ExitState(car);
    exits.push_back(Time::timeAsDouble());
  }
};

// A tool state that completes as a concrete kind does, at once after its exit.
class ToolState : public CarWorkWithToolState {
 public:
  void ExitState(Car* car) override {
    CarWorkWithToolState::ExitState(car);
    // Raised after the base exit, so listeners meet a state that has already left. The fixture
    // counts this event in completions, and several tests wait for that count to rise.
    onStateComplete.Invoke(this, car);
  }
};

class TimedStateTest : public TestSupport::WorldTest {};

// Work of 1 s is ten ticks of 0.1 s, the first of them taken inside StartInteraction. Reports
// therefore come at 0, 0.1 and so on up to 0.9 s, and the exit follows at 1.0 s.
TEST_F(TimedStateTest, WorkAdvancesInTicksKeepsItsProgressWhenStoppedAndExitsOneTickAfterTheLastReport) {
  struct Case {
    const char* what;
    double pauseAfter;  // <0: never paused
    // Seconds from the last StartInteraction to the exit: 1.0 for all ten ticks, 0.6 when four
    // were done before the pause.
    double exitAfterResume;
  };
  const std::vector<Case> cases = {{"straight through", -1.0, 1.0}, {"paused after 0.4 s", 0.4, 0.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto state = GameObject::Create("Timed")->AddComponent<ExitClock>();
    state->interactionTime = 1.0f;
    std::vector<float> fractions;
    state->OnProgressChanged.Add([&](float f) { fractions.push_back(f); });
    state->EnterState(nullptr);
    EXPECT_FALSE(state->isStateComplete);
    state->StartInteraction();
    if (c.pauseAfter > 0) {
      // Stops half a tick early, at 0.35 s, so that rounding cannot decide what falls before the
      // pause: the ticks at 0, 0.1, 0.2 and 0.3 s have run and the one at 0.4 s has not.
      Advance(c.pauseAfter - 0.05);
      state->StopInteraction();
      EXPECT_FALSE(state->interactionProceed);
      EXPECT_NEAR(0.4f, state->interactionTimePassed, 1e-5f) << "kept while paused";
      // Far longer than the work still left, so a timer that kept running would have exited by
      // now.
      Advance(3.0);
      EXPECT_TRUE(state->exits.empty());
      state->StartInteraction();
    }
    const double from = Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return !state->exits.empty(); }, 3.0));
    EXPECT_NEAR(c.exitAfterResume, state->exits[0] - from, 1e-3);
    // In the paused case this covers both halves, four reports and then six, so no tick is lost or
    // reported twice.
    ASSERT_EQ(10u, fractions.size());
    // A lower bound and not an equality, so a float sum that lands slightly above 1 still passes.
    EXPECT_GE(fractions.back(), 1.0f);
    EXPECT_NEAR(0.1f, fractions.front(), 1e-5f);
    // The exit sets the elapsed time back to zero, so the next run of the state starts from the
    // beginning.
    EXPECT_EQ(0.0f, state->interactionTimePassed);
    EXPECT_TRUE(state->isStateComplete);
    EXPECT_TRUE(state->interactionProceed) << "only StopInteraction clears the flag";
    // Each case makes its own state; this one goes before the next is built, so that two do not
    // stand side by side.
    Object::DestroyImmediate(state->gameObject());
  }
}

// Scene for the tool state: one object with an area, a warning bubble and a bar below it, plus
// listeners that copy the published tasks into needs and done. Interact on the area stands for a
// character walking in, StopInteract for one walking out.
class ToolStateTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The two kinds differ in type and key, so a test can tell the needed tool from another item.
    // The state is given the address of wrench, so the kinds live in the fixture and not in SetUp.
    TestSupport::DefineItemKind(wrench, {.type = ItemType::Shears, .key = "wrench"});
    TestSupport::DefineItemKind(other, {.type = ItemType::Scissors, .key = "other"});
    auto go = GameObject::Create("Fix");
    // Kept inactive until the fields, children and listeners are in place, so the components wake
    // in a complete scene.
    go->SetActive(false);
    state = go->AddComponent<ToolState>();
    state->interactionTime = 1.0f;
    // With the generator off, the needed tool is the fixed itemData set below.
    state->isUsedItemGenerator = false;
    state->itemData = &wrench;
    auto areaGo = GameObject::Create("Area");
    areaGo->transform()->SetParent(go->transform(), false);
    auto area = areaGo->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    auto bubble = GameObject::Create("Bubble");
    bubble->transform()->SetParent(go->transform(), false);
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(bubble->transform(), false);
    bubble->AddComponent<::MessageBar>()->content = content->AddComponent<Engine::UI::CanvasGroup>();
    state->progressBar = TestSupport::BuildBar({.name = "Bar", .parent = go->transform()});
    // The fixture never sets interactableArea or messageBar. They are looked up among the
    // children, so the area and the bubble must be parented before this point.
    state->OnValidate();
    // The listeners go on before activation, so a task published on waking would be caught too and
    // would break the count of one in the first test.
    state->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { needs.push_back(t); });
    state->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { done.push_back(t); });
    state->OnStateComplete().Add([this](CarServiceState*, Car*) { ++completions; });
    go->SetActive(true);
    Step(1);
  }
  // Makes a character with a stack of its own, holding one wrench if asked. The stack is built
  // with 2 so that the completion test can add another item beside the tool.
  Ptr<Carrier> NewCarrier(const std::string& name, bool withTool) {
    auto carrier = GameObject::Create(name)->AddComponent<Carrier>();
    carrier->stack = TestSupport::BuildItemHolder(name + " Stack", 2, carrier->transform());
    if (withTool) TestSupport::DropItem(*carrier->stack, wrench);
    return carrier;
  }
  // The area takes characters again once its show animation has ended.
  void Enter() {
    // No character is in the area yet, so the wait that follows uses up no working time.
    state->EnterState(nullptr);
    Advance(0.5);
  }
  Core::Interactions::InteractableArea& Area() { return *state->interactableArea; }
  bool Warned() const { return state->messageBar->IsShown(); }

  ItemData wrench, other;
  Ptr<ToolState> state;
  std::vector<ItemsCarrierTask> needs, done;
  // The test that loops over cases sets this back to 0 itself.
  int completions = 0;
};

TEST_F(ToolStateTest, StartsHiddenAndPublishesOneToolTaskWithNoTargetHolderOnEntry) {
  ASSERT_TRUE(state->interactableArea);
  ASSERT_TRUE(state->messageBar) << "found among the children";
  EXPECT_FALSE(state->progressBar->IsShown());
  EXPECT_FALSE(state->messageBar->IsShown());
  std::vector<ItemsCarrierTask> open;
  // Before a car has entered, nothing is needed and the query answers false.
  EXPECT_FALSE(state->TryGetNeedItem(open));
  Enter();
  EXPECT_TRUE(state->progressBar->IsShown());
  EXPECT_EQ(&wrench, state->NeedItem());
  ASSERT_EQ(1u, needs.size());
  // The target holder is null because the tool is not delivered anywhere: the worker brings it in
  // his own stack.
  EXPECT_EQ(ItemsCarrierTask(Ptr<Core::Interactions::INeedInteraction_Item>(state.get()), nullptr, ItemType::Shears),
            needs[0]);
  ASSERT_TRUE(state->TryGetNeedItem(open));
  // The event and the query must agree, so a listener that joins late learns the same task by
  // asking.
  EXPECT_EQ(needs, open);
}

// The first 0.35 s hold four ticks, so 0.6 s are left on return, the same sum as in the paused
// timed case.
TEST_F(ToolStateTest, AWorkerWithTheToolWhoLeavesAndComesBackResumesWhereHeStopped) {
  auto hero = NewCarrier("Hero", true);
  Enter();
  Area().Interact(hero.get());
  EXPECT_TRUE(state->interactionProceed);
  EXPECT_EQ(hero.get(), state->LastInteractedObject());
  Advance(0.35);
  Area().StopInteract(hero.get());
  EXPECT_FALSE(state->interactionProceed);
  EXPECT_FALSE(state->characterWithTool);
  // Read right after he leaves, as the baseline for the check on his return.
  const float kept = state->progressBar->FillAmount();
  Advance(2.0);
  EXPECT_EQ(0, completions);
  Area().Interact(hero.get());
  const double back = Time::timeAsDouble();
  Step(1);
  EXPECT_GE(state->progressBar->FillAmount(), kept - 1e-4f) << "fills on from the same fraction";
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 2.0));
  // The margin is wider than in the timed test because the clock is read after RunUntil returns,
  // not stamped in the exit itself.
  EXPECT_NEAR(0.6, Time::timeAsDouble() - back, 0.02);
}

// The state keeps the character who works and the one it warns in separate fields, so one can come
// or go without disturbing the other.
TEST_F(ToolStateTest, ACharacterWithoutTheToolIsWarnedUntilHeLeavesWhileASecondWithTheToolWorks) {
  auto visitor = NewCarrier("Visitor", false);
  auto hero = NewCarrier("Hero", true);
  Enter();
  Area().Interact(visitor.get());
  EXPECT_FALSE(state->interactionProceed);
  EXPECT_TRUE(Warned());
  EXPECT_TRUE(state->progressBar->IsRed());
  EXPECT_EQ(visitor.get(), state->characterWithoutTool.get());
  Area().Interact(hero.get());
  EXPECT_TRUE(state->interactionProceed);
  // The bar stops being red as soon as someone with the tool works, even though the visitor is
  // still in the area.
  EXPECT_FALSE(state->progressBar->IsRed());
  Area().StopInteract(visitor.get());
  // Gives the bubble time to hide before it is checked.
  Advance(0.5);
  EXPECT_FALSE(Warned());
  EXPECT_FALSE(state->characterWithoutTool);
  EXPECT_TRUE(state->interactionProceed) << "the work goes on";
  EXPECT_EQ(hero.get(), state->characterWithTool.get());
}

// The tool is taken from whoever works at the end: the helper loses his, and the hero, who did the
// first 0.4 s, keeps his.
TEST_F(ToolStateTest, WhenTheWorkerLeavesASecondWithTheToolTakesOverAndIsTheLastWorker) {
  auto hero = NewCarrier("Hero", true);
  auto helper = NewCarrier("Helper", true);
  Enter();
  Area().Interact(hero.get());
  Area().Interact(helper.get());
  Advance(0.35);
  Area().StopInteract(hero.get());
  // No time passes before these checks. The handover happens inside StopInteract, and so does the
  // helper's first tick: 0.4 + 0.1 = 0.5.
  EXPECT_TRUE(state->interactionProceed);
  EXPECT_EQ(helper.get(), state->characterWithTool.get());
  EXPECT_EQ(helper.get(), state->LastInteractedObject());
  EXPECT_NEAR(0.5f, state->interactionTimePassed, 1e-5f) << "the 0.4 s kept and the helper's first tick";
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 2.0));
  EXPECT_EQ(0, helper->stack->GetItemCount(ItemType::Shears));
  EXPECT_EQ(1, hero->stack->GetItemCount(ItemType::Shears));
}

// Runs two cars through one state, so it also shows that the state can be entered again after an
// exit. Losing the tool midway does not stop the work; at the end there is simply none left to
// take.
TEST_F(ToolStateTest, OnCompletionTheToolIsUsedUpAndTheTaskCompletedWithAnEqualOne) {
  struct Case {
    const char* what;
    bool dropToolMidWork;
    int toolsLeft;
  };
  for (const Case& c : {Case{"still holding it", false, 0}, Case{"dropped it meanwhile", true, 0}}) {
    SCOPED_TRACE(c.what);
    // What the first car recorded must go, since the checks below expect exactly one task.
    needs.clear();
    done.clear();
    completions = 0;
    auto hero = NewCarrier(std::string("Hero ") + c.what, true);
    // Dropped in after the tool and so the last item in the stack; the state has to find the tool
    // by its type and not just take the last one.
    TestSupport::DropItem(*hero->stack, other);
    Enter();
    Area().Interact(hero.get());
    if (c.dropToolMidWork) {
      Ptr<Core::InteractableItems::Items::Item> tool;
      ASSERT_TRUE(hero->stack->TryGetLastItem(ItemType::Shears, tool));
      hero->stack->RemoveItem(tool.get());
    }
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 2.0));
    EXPECT_EQ(c.toolsLeft, hero->stack->GetItemCount(ItemType::Shears));
    EXPECT_EQ(1, hero->stack->GetItemCount(ItemType::Scissors)) << "only the tool goes";
    ASSERT_EQ(1u, done.size());
    // Equal by value, so whoever took the task on entry can find it again when the completion
    // comes.
    EXPECT_EQ(needs[0], done[0]);
    std::vector<ItemsCarrierTask> open;
    EXPECT_FALSE(state->TryGetNeedItem(open));
    EXPECT_EQ(nullptr, state->NeedItem());
    // Gives the bar and the area time to hide, which is what lets the worker out below.
    Advance(1.0);
    EXPECT_FALSE(state->progressBar->IsShown());
    EXPECT_FALSE(state->interactionProceed) << "the hidden area let the worker out";
    EXPECT_FALSE(state->characterWithTool);
    Area().Interact(hero.get());
    EXPECT_FALSE(Warned()) << "no tool between cars";
    // Takes the hero out again, so he is not still inside when the next case enters.
    Area().StopInteract(hero.get());
  }
}

// itemData still points at the wrench from SetUp, so getting the other kind shows that the draw
// wins over the fixed tool.
TEST_F(ToolStateTest, WithTheGeneratorEachCarDrawsItsToolAndTheTaskNamesIt) {
  Core::Generation::ItemData_WeightedGenerator generator;
  // A single entry makes the draw certain.
  generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&other), 1.0f);
  state->isUsedItemGenerator = true;
  state->itemType_WeightedGenerator = &generator;
  Enter();
  EXPECT_EQ(&other, state->NeedItem());
  ASSERT_EQ(1u, needs.size());
  EXPECT_EQ(ItemType::Scissors, needs[0].needItem);
}

}  // namespace
