/*
 * Checks a machine that draws a chain for each run, plays its steps in order and then moves on to
 * the next draw. SetUp leaves the machine on an inactive object; a test adds steps with MakeStep
 * and AddChain, sets a generator if it needs one, and calls Run to wake the machine and play its
 * first frame. The steps write to a shared journal, which is compared with the expected order of
 * calls. The cases also cover the fallback to the first chain, steps that never wait, and the
 * passing on of step requests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactable/Helper/EngineChained_ProduceMachine.h"
#include "TestSteps.h"
#include "test_support/WorldFixture.h"

using Core::Interactable::Helper::EngineChained_ProduceMachine;
using namespace ChainTest;

namespace {

// Hands out the ids the test queues, one per draw.
class ScriptedGenerator : public Core::Generation::String_WeightedGenerator {
 public:
  std::deque<std::string> ids;
  // Counted apart from the queue, so draws made after the ids run out are still seen.
  int draws = 0;
  std::string GetGeneratedValue() override {
    ++draws;
    // An exhausted queue yields the empty id, which matches none of the chains added here.
    std::string id = ids.empty() ? "" : ids.front();
    if (!ids.empty()) ids.pop_front();
    return id;
  }
};

class EngineChainedMachineTest : public TestSupport::WorldTest {
 protected:
  // Called again inside tests that need a second machine, so it rebuilds everything: world,
  // journal and an inactive machine without chains.
  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Journal().clear();
    machineObject = Engine::GameObject::Create("machine");
    machineObject->SetActive(false);
    machine = machineObject->AddComponent<EngineChained_ProduceMachine>();
  }

  // The step becomes a child of the machine's object, so it stays inactive along with it until
  // Run. The concrete type is returned so that tests can finish the step or raise its events.
  template <class S>
  Engine::Ptr<S> MakeStep(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(machineObject->transform(), false);
    return go->AddComponent<S>();
  }
  // Call this before Run. The first chain added is the one the machine falls back to, so the order
  // of calls matters.
  void AddChain(const std::string& id, std::vector<Engine::Ptr<InteractionBehaviorBase>> steps) {
    machine->possibleRecepts.push_back({id, {}, std::move(steps)});
  }
  // Wakes the machine, then runs the frame in which it starts.
  void Run() {
    machineObject->SetActive(true);
    Step();
  }

  Engine::Ptr<Engine::GameObject> machineObject;
  Engine::Ptr<EngineChained_ProduceMachine> machine;
};

using Strings = std::vector<std::string>;

TEST_F(EngineChainedMachineTest, WithoutGeneratorTheFirstChainRunsAgainAndAgainWithoutResets) {
  auto a = MakeStep<WaitingStep>("a");
  auto b = MakeStep<WaitingStep>("b");
  AddChain("first", {a, b});
  AddChain("second", {MakeStep<WaitingStep>("never")});
  Run();
  EXPECT_EQ(Journal(), (Strings{"start a"}));
  EXPECT_TRUE(machine->isBusy);
  a->Finish();
  b->Finish();
  EXPECT_EQ(Journal(), (Strings{"start a", "follow a", "start b", "follow b", "start a"}));
  EXPECT_EQ(machine->currentBehavior, a);
  // The index is back at 1 because the new pass has already started its first step.
  EXPECT_EQ(machine->currentInteractionIndex, 1);
  EXPECT_TRUE(b->IsComplete()) << "the machine never resets its steps";
}

TEST_F(EngineChainedMachineTest, EachChainIsDrawnAfreshAndAnUnknownIdFallsBackToTheFirstChain) {
  ScriptedGenerator gen;
  // Three draws: "y" is repeated to show that a chain may follow itself, and "nope" names no
  // chain, so the first one, "x", runs instead.
  gen.ids = {"y", "y", "nope"};
  machine->chain_WeightedGenerator = &gen;
  auto x = MakeStep<WaitingStep>("x");
  auto y = MakeStep<WaitingStep>("y");
  AddChain("x", {x});
  AddChain("y", {y});
  Run();
  y->Finish();
  y->Finish();
  EXPECT_EQ(Journal(), (Strings{"start y", "follow y", "start y", "follow y", "start x"}));
  // One draw per chain start; the unknown id is not drawn again.
  EXPECT_EQ(gen.draws, 3);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Chain 'nope' not found in machine"));
}

TEST_F(EngineChainedMachineTest, AlreadyCompleteStepIsStartedAgain) {
  auto a = MakeStep<WaitingStep>("a");
  auto b = MakeStep<WaitingStep>("b");
  AddChain("c", {a, b});
  // Run is not used here, because b has to be finished after the wake-up but before the frame in
  // which the machine starts.
  machineObject->SetActive(true);
  b->Finish();  // complete before its turn
  Journal().clear();
  Step();
  a->Finish();
  EXPECT_EQ(Journal(), (Strings{"start a", "follow a", "start b"}));
  // Starting b again withdrew its earlier completion, so the chain now waits for it.
  EXPECT_FALSE(b->IsComplete());
}

// A chain that never waits must not loop inside one call: one pass per frame instead.
TEST_F(EngineChainedMachineTest, ChainsThatNeverWaitRunOncePerFrame) {
  struct Case {
    const char* name;
    int steps;
    Strings firstFrame;
  };
  // With no steps the journal stays empty, so that case rests on the deferred flag, the idle state
  // and the warning count.
  const Case cases[] = {
      {"instant steps", 2, {"start i0", "follow i0", "start i1", "follow i1"}},
      {"no steps", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<Engine::Ptr<InteractionBehaviorBase>> steps;
    for (int i = 0; i < c.steps; ++i) steps.push_back(MakeStep<InstantStep>("i" + std::to_string(i)));
    AddChain("loop", steps);
    Run();
    EXPECT_EQ(Journal(), c.firstFrame);
    EXPECT_TRUE(machine->IsChainStartDeferred());
    // Between two passes the machine is not busy, although the next chain is already due.
    EXPECT_FALSE(machine->isBusy);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), c.firstFrame) << "the next chain runs on the next frame";
    // Counted after two passes, so a warning for each pass would give 2.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "reported once";
    log.Clear();
  }
}

TEST_F(EngineChainedMachineTest, EmptyGeneratorOrNoChainsNeverBreaksTheMachine) {
  Core::Generation::String_WeightedGenerator empty;
  machine->chain_WeightedGenerator = &empty;
  auto a = MakeStep<WaitingStep>("a");
  AddChain("only", {a});
  Run();
  EXPECT_EQ(Journal(), (Strings{"start a"})) << "the generator's empty value falls back to the first chain";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no entries"));

  // The second half uses a new machine with neither chains nor a generator.
  SetUp();
  Run();
  EXPECT_FALSE(machine->isBusy);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Machine machine has no chain to run."));
  Step(3);
  // Three more frames have passed, so a machine that tried and reported again in each of them
  // would push the count above two.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(EngineChainedMachineTest, StepRequestsAreRepublishedAndGatheredOncePerStep) {
  using Core::Interactions::INeedInteraction;
  using Core::Interactions::INeedInteraction_Item;
  using Core::Characters::Assistants::ItemsCarrierTask;
  auto n1 = MakeStep<NeedStep>("n1");
  auto n2 = MakeStep<NeedStep>("n2");
  auto plain = MakeStep<WaitingStep>("plain");
  // n1 is listed three times in two chains but must be initialized once and gathered once, which
  // leaves two entries, n1 and n2, in each list.
  AddChain("c1", {n1, plain, n1});
  AddChain("c2", {n2, n1});
  Run();
  EXPECT_EQ(n1->inits, 1);
  EXPECT_EQ(machine->needInteraction_ItemsInteractableBehaviors.size(), 2u);
  ASSERT_EQ(machine->needInteraction_InteractableBehaviors.size(), 2u);
  EXPECT_EQ(machine->AssistantPoint(), machineObject->transform());

  Strings heard;
  machine->OnInteractionNeed_Item().Add([&](ItemsCarrierTask t) { heard.push_back("need item " + std::to_string(int(t.needItem))); });
  machine->OnInteractionComplete_Item().Add([&](ItemsCarrierTask t) { heard.push_back("done item " + std::to_string(int(t.needItem))); });
  machine->OnInteractionNeed().Add([&](INeedInteraction::InteractionAssistantTask) { heard.push_back("need work"); });
  machine->OnInteractionComplete().Add([&](INeedInteraction::InteractionAssistantTask) { heard.push_back("done work"); });
  // Raised on n2, whose chain is not the running one: the machine listens to the steps of both
  // chains from the start.
  n2->needItem.Invoke(ItemsCarrierTask(nullptr, nullptr, static_cast<ItemType>(7)));
  n1->completeItem.Invoke(ItemsCarrierTask(nullptr, nullptr, static_cast<ItemType>(8)));
  n1->need.Invoke({});
  n2->complete.Invoke({});
  EXPECT_EQ(heard, (Strings{"need item 7", "done item 8", "need work", "done work"}));

  n1->openItems = {ItemsCarrierTask(nullptr, nullptr, static_cast<ItemType>(1))};
  n2->openItems = {ItemsCarrierTask(nullptr, nullptr, static_cast<ItemType>(2)),
                   ItemsCarrierTask(nullptr, nullptr, static_cast<ItemType>(3))};
  std::vector<ItemsCarrierTask> items;
  ASSERT_TRUE(machine->TryGetNeedItem(items));
  // One task from n1 and two from n2. A second visit to n1 would make it four.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].needItem, static_cast<ItemType>(1)) << "steps in the order first met";
  EXPECT_EQ(items[2].needItem, static_cast<ItemType>(3));
  std::vector<INeedInteraction::InteractionAssistantTask> work;
  EXPECT_FALSE(machine->TryGetNeedInteractionPlaces(work));
  // Until now neither step had open work and the call returned false. One open task on n2 is
  // enough to turn the answer.
  n2->openWork = {INeedInteraction::InteractionAssistantTask(Engine::Ptr<INeedInteraction>(n2.get()))};
  EXPECT_TRUE(machine->TryGetNeedInteractionPlaces(work));
  EXPECT_EQ(work.size(), 1u);

  Engine::Object::Destroy(machine.get());
  Step();
  // The steps are still alive, so their events must no longer hold the destroyed machine's
  // listeners. One event of each step is checked.
  EXPECT_TRUE(n1->needItem.Empty());
  EXPECT_TRUE(n2->complete.Empty());
}

}  // namespace
