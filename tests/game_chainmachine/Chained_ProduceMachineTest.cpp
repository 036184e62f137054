/*
 * Drives a machine that runs chains of steps inside a test world and checks the order of calls the
 * steps write to a shared journal. Build prepares the machine on an inactive object, wakes it and
 * runs one frame, so a test begins with the first step already started. Tests then finish steps by
 * hand and compare the journal, the machine's fields and the position text kept in PlayerPrefs.
 * Restart stands for quitting the game: it swaps the world but relies on the stored text
 * surviving, and Build has to follow it before the machine or its steps are used again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Interactable/Chained_ProduceMachine.h"
#include "TestSteps.h"
#include "test_support/WorldFixture.h"

using namespace ChainTest;
using Strings = std::vector<std::string>;

namespace {

// Returns the same id on each draw, so a looping machine picks the same chain again and the
// expected journal is predictable.
class SingleIdGenerator : public Core::Generation::String_WeightedGenerator {
 public:
  std::string id;
  std::string GetGeneratedValue() override { return id; }
};

class ChainedMachineTest : public TestSupport::WorldTest {
 protected:
  // The machine is given the address of this generator, so it lives in the fixture and not inside
  // Build.
  SingleIdGenerator gen;
  Engine::Ptr<Engine::GameObject> machineObject;
  Engine::Ptr<Chained_ProduceMachine> machine;
  std::vector<Engine::Ptr<WaitingStep>> steps;

  // Some tests call this again in mid-body for a fresh start. The journal lies outside the
  // fixture, so it has to be emptied by hand or entries of an earlier case would remain.
  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Journal().clear();
  }

  // A machine "m" with chains "main" (a, b, c) and "other" (d, e); the steps wait unless instant.
  void Build(const std::string& pick, bool completeImmediately = false, bool doNotLoop = false, bool instant = false) {
    gen.id = pick;
    machineObject = Engine::GameObject::Create("m");
    // The object stays inactive until the generator, flags and chains are set, because the machine
    // reads them when it starts.
    machineObject->SetActive(false);
    machine = machineObject->AddComponent<Chained_ProduceMachine>();
    machine->chain_WeightedGenerator = &gen;
    machine->_completeImmediately = completeImmediately;
    machine->_doNotLoopChain = doNotLoop;
    steps.clear();
    for (const char* n : {"a", "b", "c", "d", "e"}) {
      auto go = Engine::GameObject::Create(n);
      go->transform()->SetParent(machineObject->transform(), false);
      // The two branches have different pointer types, so the instant step is converted explicitly
      // to the common one.
      steps.push_back(instant ? Engine::Ptr<WaitingStep>(go->AddComponent<InstantStep>()) : go->AddComponent<WaitingStep>());
    }
    // Order matters here: "main" is listed first, and its id serves as the save key even while
    // "other" runs.
    machine->possibleChains = {{"main", {steps[0], steps[1], steps[2]}}, {"other", {steps[3], steps[4]}}};
    machineObject->SetActive(true);
    Step();
  }
  // Turns a letter into an index, so "d" gives 'd' - 'a' = 3. The name must begin with a letter
  // from a to e, and Build must have run.
  WaitingStep& S(const char* n) { return *steps[static_cast<size_t>(n[0] - 'a')]; }
  // The fallback text tells a key that was never written from one holding some value.
  std::string Saved(const std::string& key) { return Engine::PlayerPrefs::GetString(key, "<none>"); }
  void Restart() {
    NewWorld();
    Journal().clear();
  }
};

TEST_F(ChainedMachineTest, LoopingResetsEveryStepOfEveryChainBeforeTheNextChain) {
  Build("other");
  S("a").Finish();  // a step of the chain not running
  S("d").Finish();
  S("e").Finish();
  // Finishing "a" leaves no entry, since the machine follows up only the step it is running. The
  // closing "start d" is the second pass.
  EXPECT_EQ(Journal(), (Strings{"start d", "follow d", "start e", "follow e", "start d"}));
  // "a" belongs to "main", which never ran, yet its completion is gone too: the reset covers all
  // chains and not just the one that ended.
  EXPECT_FALSE(S("a").IsComplete());
  EXPECT_FALSE(S("e").IsComplete());
  EXPECT_TRUE(machine->isBusy);
  EXPECT_EQ(Saved("main"), "<none>") << "nothing saved without _completeImmediately";
}

TEST_F(ChainedMachineTest, CompleteStepIsSkippedWithoutBeingStarted) {
  Build("main");
  S("b").Finish();
  Journal().clear();
  S("a").Finish();
  EXPECT_EQ(Journal(), (Strings{"follow a", "start c"}));
  // The index counts the skipped step as well: a took it to 1, b to 2 and c to 3, so it stands one
  // past the running step's zero-based place.
  EXPECT_EQ(machine->currentInteractionIndex, 3);
}

TEST_F(ChainedMachineTest, RunOnceStopsAfterItsChainStillBusy) {
  Build("other", false, true);
  S("d").Finish();
  S("e").Finish();
  EXPECT_EQ(Journal(), (Strings{"start d", "follow d", "start e", "follow e"}));
  // After a single run the machine has no current step but still reports busy, so isBusy alone
  // does not show that a step is running.
  EXPECT_TRUE(machine->isBusy);
  EXPECT_FALSE(machine->currentBehavior);
  EXPECT_TRUE(S("e").IsComplete()) << "no reset without looping";
  // Five idle frames would expose a next chain that had merely been put off to a later frame.
  Step(5);
  EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(ChainedMachineTest, UnknownIdIsLoggedInRedAndARandomChainRuns) {
  Build("missing");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                           "<color=#FF0000>Something went wrong with states generation for m.</color>"));
  ASSERT_TRUE(machine->currentChain);
  EXPECT_TRUE(machine->currentChain->chainID == "main" || machine->currentChain->chainID == "other");
  // Either chain writes exactly one start entry, so the check holds whichever one was picked.
  EXPECT_EQ(Journal().size(), 1u);

  // A generator with no entries yields the empty id: the same fallback, no bad index.
  SetUp();
  Build("main");
  Core::Generation::String_WeightedGenerator empty;
  // Swapped after Build, so only the draw made when the running chain ends meets the empty
  // generator. The log is cleared to count that draw's messages alone.
  machine->chain_WeightedGenerator = &empty;
  log.Clear();
  S("a").Finish();
  S("b").Finish();
  S("c").Finish();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no entries"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1u);
  EXPECT_TRUE(machine->currentBehavior) << "a chain picked at random runs";
}

// Quit while a step runs, then start again: the earlier steps take their end state at once and
// the saved step runs again from its beginning.
TEST_F(ChainedMachineTest, SavedPositionIsRestoredOnTheNextStart) {
  struct Case {
    const char* name;
    // At most 2, the length of the names array below. The saved index is one higher, because it
    // counts the running step: two finished steps give 3.
    int finishedBeforeQuit;
    std::string saved;
    Strings afterRestart;
  };
  const Case cases[] = {
      {"first step", 0, "{\"index\":1}", {"start a"}},
      {"third step", 2, "{\"index\":3}", {"immediate a", "immediate b", "start c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Build("main", true);
    const char* names[] = {"a", "b"};
    for (int i = 0; i < c.finishedBeforeQuit; ++i) S(names[i]).Finish();
    EXPECT_EQ(Saved("main"), c.saved);
    Restart();
    Build("main", true);
    EXPECT_EQ(Journal(), c.afterRestart);
    EXPECT_EQ(Saved("main"), c.saved);
    EXPECT_EQ(machine->currentInteractionIndex, c.saved == "{\"index\":1}" ? 1 : 3);
    // The follow-up work of restored steps is not repeated; the saved step goes on normally.
    Journal().clear();
    // "follow" has to be the first new entry. An "immediate" or "start" ahead of it would mean
    // that restoring had left work behind.
    machine->currentBehavior->CompleteInteraction();
    EXPECT_EQ(Journal().front(), "follow " + std::string(c.finishedBeforeQuit ? "c" : "a"));
  }
}

TEST_F(ChainedMachineTest, SaveKeyIsTheFirstChainsIdAndAFinishedChainRestartsItsLastStep) {
  Build("other", true, true);
  EXPECT_EQ(Saved("main"), "{\"index\":1}");
  S("d").Finish();
  S("e").Finish();
  // Finishing the last step does not move the index past the chain's end or clear it. With 2
  // stored, the restart therefore completes d at once and starts e again.
  EXPECT_EQ(Saved("main"), "{\"index\":2}");
  EXPECT_EQ(Saved("other"), "<none>");
  Restart();
  Build("other", true, true);
  EXPECT_EQ(Journal(), (Strings{"immediate d", "start e"}));

  // Looping saves 1 again when the next chain's first step starts.
  SetUp();
  Build("other", true);
  S("d").Finish();
  S("e").Finish();
  EXPECT_EQ(Saved("main"), "{\"index\":1}");
}

TEST_F(ChainedMachineTest, NoSaveOrIndexZeroStartsNormallyAndBadIndexIsClamped) {
  struct Case {
    const char* stored;
    Strings journal;
    bool warns;
  };
  // The chain has three steps, so 9 is brought down to 3 and resumes at c, while -4 ends in a
  // plain start. Zero and unreadable text also start plainly, but without the range warning.
  const Case cases[] = {
      {nullptr, {"start a"}, false},
      {"{\"index\":0}", {"start a"}, false},
      {"{\"index\":-4}", {"start a"}, true},
      {"{\"index\":9}", {"immediate a", "immediate b", "start c"}, true},
      {"not json", {"start a"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    SetUp();
    // Stored before Build, since the machine looks for a saved position when it starts.
    if (c.stored) Engine::PlayerPrefs::SetString("main", c.stored);
    log.Clear();
    Build("main", true);
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "is out of range"), c.warns);
  }
}

TEST_F(ChainedMachineTest, LoopingChainOfInstantStepsRunsOncePerFrame) {
  Build("other", true, false, true);
  const Strings pass{"start d", "follow d", "start e", "follow e"};
  EXPECT_EQ(Journal(), pass);
  EXPECT_TRUE(machine->IsChainStartDeferred());
  // The reset happens at the end of the chain, not when the put-off one begins, so e is already
  // incomplete between the two frames.
  EXPECT_FALSE(S("e").IsComplete()) << "steps were reset when the chain ended";
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), pass);
  EXPECT_EQ(Saved("main"), "{\"index\":2}");
  // Two passes have run by now, yet the warning was logged once.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);

  // A machine destroyed while its next chain waits for the frame never runs it.
  Engine::Object::Destroy(machine.get());
  Step();
  // Cleared after the frame that follows Destroy, so only the two later frames have to be silent.
  Journal().clear();
  Step(2);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ChainedMachineTest, StepRequestsAreRepublishedAndGatheredOncePerStep) {
  using Core::Interactions::INeedInteraction;
  using Core::Characters::Assistants::ItemsCarrierTask;
  gen.id = "one";
  machineObject = Engine::GameObject::Create("m");
  machineObject->SetActive(false);
  machine = machineObject->AddComponent<Chained_ProduceMachine>();
  machine->chain_WeightedGenerator = &gen;
  auto n1 = Engine::GameObject::Create("n1")->AddComponent<NeedStep>();
  auto n2 = Engine::GameObject::Create("n2")->AddComponent<NeedStep>();
  auto plain = Engine::GameObject::Create("plain")->AddComponent<WaitingStep>();
  // n1 appears three times across both chains, which is what shows that steps are gathered without
  // duplicates: it is initialized once, and each list holds two entries, n1 and n2. The plain step
  // makes no requests and is left out.
  machine->possibleChains = {{"one", {n1, plain, n1}}, {"two", {n2, n1}}};
  machineObject->SetActive(true);
  Step();
  EXPECT_EQ(n1->inits, 1);
  ASSERT_EQ(machine->needItemBehaviors.size(), 2u);
  EXPECT_EQ(machine->needInteractionBehaviors.size(), 2u);
  EXPECT_EQ(machine->AssistantPoint(), machineObject->transform());

  Strings heard;
  auto kind = [](const ItemsCarrierTask& t) { return std::to_string(static_cast<int>(t.needItem)); };
  machine->OnInteractionNeed_Item().Add([&](ItemsCarrierTask t) { heard.push_back("need item " + kind(t)); });
  machine->OnInteractionComplete_Item().Add([&](ItemsCarrierTask t) { heard.push_back("done item " + kind(t)); });
  machine->OnInteractionNeed().Add([&](INeedInteraction::InteractionAssistantTask) { heard.push_back("need work"); });
  machine->OnInteractionComplete().Add([&](INeedInteraction::InteractionAssistantTask) { heard.push_back("done work"); });
  // Steps of a chain not running are heard too.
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
  Strings kinds;
  for (const auto& t : items) kinds.push_back(kind(t));
  // n1 is met first and gives 1, then n2 gives 2 and 3. Listing n1 again in the second chain adds
  // nothing.
  EXPECT_EQ(kinds, (Strings{"1", "2", "3"})) << "steps in the order first met";
  std::vector<INeedInteraction::InteractionAssistantTask> work;
  EXPECT_FALSE(machine->TryGetNeedInteractionPlaces(work));
  EXPECT_TRUE(work.empty());

  Engine::Object::Destroy(machine.get());
  Step();
  // The steps outlive the machine, so it has to remove its listeners when destroyed, or a later
  // request would call into a dead object.
  EXPECT_TRUE(n1->needItem.Empty());
  EXPECT_TRUE(n2->complete.Empty());
}

}  // namespace
