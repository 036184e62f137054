/*
 * Tests the step that plays a chain of nested steps, chosen among candidates by a weighted draw of
 * an id. Nested steps and listeners on the chain write lines into one shared journal, so the order
 * of events is compared as text. A test sets the candidates, fixes the draw with Always, calls
 * Init and often Watch, starts the chain with DoNeedInteraction, and then ends the nested steps
 * one by one with FinishCurrent. The cases cover order, loops and hand-overs, completion ahead of
 * the nested steps, bad ids, endless loops and the relaying of item requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeChainPlayMode_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::InteractionBehavior::ChangeChainPlayMode_InteractionBehavior;
using Core::Interactable::InteractionBehavior::Chain_InteractionBehavior;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::InteractionBehaviorContext;
using StepKit::Figure;
using StepKit::LoggedStep;

namespace {

using Candidate = Chain_InteractionBehavior::RefreshedInteractableChain;
using PlayMode = Chain_InteractionBehavior::PlayMode;
using NextMode = Chain_InteractionBehavior::NextMode;

// A nested step that asks for one hot dog per run until it completes.
class AskingStep : public LoggedStep, public Core::Interactions::INeedInteraction_Item {
 public:
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return done; }
  // Replaces whatever the caller's list held, and returns false when no request is open.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = open;
    return !tasks.empty();
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
  // The request is stored and raised before the base start, because that start may complete the
  // step at once. In the other order the completion would clear the list first and the request
  // would then stay open for good.
  void DoNeedInteraction() override {
    open = {Task()};
    need.Invoke(Task());
    LoggedStep::DoNeedInteraction();
  }
  // The list is emptied before the event, so a listener that asks again finds nothing open. The
  // base call comes last, since it lets the chain move on to its next step.
  void CompleteInteraction() override {
    open.clear();
    done.Invoke(Task());
    LoggedStep::CompleteInteraction();
  }
  // Built anew on each call; the tests compare tasks by their content.
  ItemsCarrierTask Task() { return {Engine::Ptr<Core::Interactions::INeedInteraction_Item>(this), nullptr, ItemType::HotDog}; }

  Engine::Event<ItemsCarrierTask> need, done;
  std::vector<ItemsCarrierTask> open;
};

class ChainStepTest : public TestSupport::WorldTest {
 protected:
  template <class T = LoggedStep>
  Ptr<T> NewStep(const std::string& name, bool atOnce = false) {
    auto go = GameObject::Create(name);
    auto step = go->template AddComponent<T>();
    // Other step types have neither a journal nor a completeOnStart field, so this part must not
    // be compiled for them; atOnce has no effect there.
    if constexpr (std::is_base_of_v<LoggedStep, T>) {
      step->journal = &journal;
      step->completeOnStart = atOnce;
    }
    return step;
  }
  // Infinity is on by default but has no effect on a Single candidate: chains made with the
  // defaults complete after one pass.
  static Candidate Make(const std::string& id, std::vector<Ptr<InteractionBehaviorBase>> steps, PlayMode mode = PlayMode::Single,
                        int loops = 1, bool infinity = true, bool toNext = false) {
    Candidate c;
    c.ChainID = id;
    c.Mode = mode;
    c.Loops = loops;
    c.Infinity = infinity;
    c.ToNext = toNext;
    c.InteractionBehavior = std::move(steps);
    return c;
  }
  // Draws `id` every time.
  void Always(const std::string& id) {
    // With one entry holding all the weight, the draw has a single outcome. The chain points at
    // the fixture's generator, so a test that replaces the chain must call this again for the new
    // one.
    generator.default_DataToGeneration->clear();
    generator.default_DataToGeneration->emplace_back(id, 1.0f);
    chain->weightedGenerator = &generator;
  }
  // The first event tells the owner it may go on, the second that the nested steps have played
  // out. They come together unless skipComplete is set. Call it once for each chain, or the lines
  // are written twice.
  void Watch() {
    chain->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { journal.push_back("chain complete"); });
    chain->OnSkipCompleteInteraction().Add([this](InteractionBehaviorBase*) { journal.push_back("chain skip"); });
  }
  // Completes whichever nested step is running, as its own work ending would.
  void FinishCurrent() {
    // A failed ASSERT leaves this helper but not the test that called it: the failure is recorded,
    // the null is not followed, and the caller runs on.
    ASSERT_TRUE(chain->currentBehavior);
    // The chain moves on inside this call, so steps that complete at once have also run, and
    // currentBehavior may already be a later step or null.
    chain->currentBehavior->CompleteInteraction();
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    chain = GameObject::Create("Chain")->AddComponent<Chain_InteractionBehavior>();
  }

  Ptr<Chain_InteractionBehavior> chain;
  Core::Generation::String_WeightedGenerator generator;
  std::vector<std::string> journal;
};

TEST_F(ChainStepTest, RunsItsNestedStepsInOrderAndCompletesWhenTheLastOneDoes) {
  auto a = NewStep("A"), b = NewStep("B", true), c = NewStep("C");
  chain->possibleChains = {Make("main", {a, b, c})};
  Always("main");
  chain->Init();
  Watch();

  chain->DoNeedInteraction();
  EXPECT_TRUE(chain->isBusy);
  // Ends A. B completes within its own start, so this one call carries the chain through B and as
  // far as C, which waits.
  FinishCurrent();
  EXPECT_EQ(journal, (std::vector<std::string>{"start A", "after A", "start B", "after B", "start C"}));
  journal.clear();
  FinishCurrent();
  EXPECT_EQ(journal, (std::vector<std::string>{"after C", "chain complete", "chain skip"}));
  EXPECT_FALSE(chain->isBusy);
  EXPECT_EQ(chain->currentChain, nullptr);
}

TEST_F(ChainStepTest, AStepSharedByTwoCandidatesIsPreparedOnceAndNestedStepsRunWhateverTheirCompleteFlag) {
  auto shared = NewStep("Shared", true);
  auto other = NewStep("Other", true);
  chain->possibleChains = {Make("one", {shared}), Make("two", {other, shared})};
  Always("two");
  chain->Init();
  // Shared is in both candidates, and preparing it once for each would count 2 here.
  EXPECT_EQ(shared->inits, 1);
  EXPECT_EQ(other->inits, 1);

  // Marks Other as complete before the chain runs. The chain must start it all the same; passing
  // over it would lose the "start Other" line.
  other->QuiteCompleteInteraction();
  chain->DoNeedInteraction();
  EXPECT_EQ(journal, (std::vector<std::string>{"start Other", "after Other", "start Shared", "after Shared"}));
  EXPECT_TRUE(chain->IsComplete());
}

TEST_F(ChainStepTest, AnEmptyCandidateCompletesTheStepInsideItsStartOnceWithOrWithoutSkip) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "no skip");
    journal.clear();
    // A new chain for each value of the switch. Always and Watch act on the chain held at the
    // time, so both are repeated below.
    chain = GameObject::Create("Chain")->AddComponent<Chain_InteractionBehavior>();
    chain->possibleChains = {Make("empty", {})};
    chain->skipComplete = skip;
    Always("empty");
    chain->Init();
    Watch();
    chain->DoNeedInteraction();
    // One completion for one run, even where the skip switch would complete it a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"chain complete", "chain skip"}));
    EXPECT_TRUE(chain->IsComplete());
    EXPECT_FALSE(chain->isBusy);
  }
}

TEST_F(ChainStepTest, SkipCompleteLetsTheOwnerGoOnWhileTheNestedChainPlaysOn) {
  auto a = NewStep("A"), b = NewStep("B");
  chain->possibleChains = {Make("main", {a, b})};
  chain->skipComplete = true;
  Always("main");
  chain->Init();
  Watch();

  chain->DoNeedInteraction();
  // The owner is told right after A has started, although A and B are both still to be finished.
  EXPECT_EQ(journal, (std::vector<std::string>{"start A", "chain complete"}));
  EXPECT_TRUE(chain->IsComplete());

  // Run again while busy: completes at once again, the nested chain is not restarted.
  journal.clear();
  chain->DoNeedInteraction();
  EXPECT_EQ(journal, (std::vector<std::string>{"chain complete"}));
  EXPECT_EQ(chain->currentBehavior.get(), a.get());

  journal.clear();
  FinishCurrent();
  FinishCurrent();
  // The end of the nested steps raises just the skip event; the owner was already told, and a
  // second completion would move it on twice.
  EXPECT_EQ(journal, (std::vector<std::string>{"after A", "start B", "after B", "chain skip"}));
}

TEST_F(ChainStepTest, WithoutSkipARunWhileBusyWaitsForThePlayingChain) {
  auto a = NewStep("A");
  chain->possibleChains = {Make("main", {a})};
  Always("main");
  chain->Init();
  Watch();

  chain->DoNeedInteraction();
  // The second start neither restarts A nor completes the chain. The one completion that follows
  // answers both calls.
  chain->DoNeedInteraction();
  EXPECT_EQ(Count("start A"), 1);
  EXPECT_FALSE(chain->IsComplete());
  FinishCurrent();
  EXPECT_EQ(Count("chain complete"), 1);
  EXPECT_EQ(Count("chain skip"), 1);
}

TEST_F(ChainStepTest, NestedStepsGetTheCharacterOfTheLatestContext) {
  auto a = NewStep("A"), b = NewStep("B");
  chain->possibleChains = {Make("main", {a, b})};
  Always("main");
  chain->Init();
  auto first = GameObject::Create("Ann")->AddComponent<Figure>();
  auto second = GameObject::Create("Bob")->AddComponent<Figure>();

  chain->SetContext(InteractionBehaviorContext(first.get()));
  chain->DoNeedInteraction();
  // Changed while A is running. B gets Bob because the character is handed to each nested step as
  // it starts, not to all of them when the chain does.
  chain->SetContext(InteractionBehaviorContext(second.get()));
  FinishCurrent();
  EXPECT_EQ(journal, (std::vector<std::string>{"start A for Ann", "after A", "start B for Bob"}));
}

// Passes and hand-overs for every mix of the switches; nested steps complete later, one per call.
TEST_F(ChainStepTest, SwitchesDecideThePassesAndTheHandOver) {
  struct Case {
    const char* what;
    PlayMode mode;
    int loops;
    bool infinity;
    bool toNext;
    NextMode next;
    const char* nextId;
    std::vector<std::string> expected;  // the nested steps started, until the chain completes or 6 ran
  };
  // Always fixes the draw on "first", so with a missing id A starts again without end, and the
  // limit of six stops the test. In the endless case two passes of A lead on to "second" although
  // ToNext is off; Z is a plain single candidate, so the chain completes after it.
  const std::vector<Case> cases = {
      {"single: one pass", PlayMode::Single, 5, false, false, NextMode::Auto, "", {"start A", "complete"}},
      {"single, to next by id", PlayMode::Single, 1, false, true, NextMode::Manual, "second", {"start A", "start Z", "complete"}},
      {"single, to next by a missing id: drawn again", PlayMode::Single, 1, false, true, NextMode::Manual, "nothing",
       {"start A", "start A", "start A", "start A", "start A", "start A"}},
      {"limited loop of 3", PlayMode::Loop, 3, false, false, NextMode::Auto, "", {"start A", "start A", "start A", "complete"}},
      {"limited loop of 2, to next by id", PlayMode::Loop, 2, false, true, NextMode::Manual, "second",
       {"start A", "start A", "start Z", "complete"}},
      {"endless loop of 2: the next candidate after every 2 passes", PlayMode::Loop, 2, true, false, NextMode::Manual, "second",
       {"start A", "start A", "start Z", "complete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    chain = GameObject::Create("Chain")->AddComponent<Chain_InteractionBehavior>();
    auto a = NewStep("A"), z = NewStep("Z");
    Candidate first = Make("first", {a}, c.mode, c.loops, c.infinity, c.toNext);
    first.NextTarget = c.next;
    first.NextChainID = c.nextId;
    // The list takes a copy of first, so its next target and id have to be set before this line.
    chain->possibleChains = {first, Make("second", {z})};
    Always("first");
    chain->Init();
    chain->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { journal.push_back("complete"); });

    for (int run = 0; run < 2; ++run) {  // a done chain starts its next run afresh
      journal.clear();
      chain->DoNeedInteraction();
      // Each turn ends one nested step. The limit is needed for the case that never completes; the
      // others leave when currentBehavior is null.
      for (int i = 0; i < 6 && chain->currentBehavior; ++i) {
        FinishCurrent();
      }
      std::vector<std::string> started;
      for (const auto& line : journal)
        if (line.rfind("start", 0) == 0 || line == "complete") started.push_back(line);
      // The first start comes from DoNeedInteraction, so six finished steps can give a seventh
      // start, which is cut off here.
      started.resize(std::min<size_t>(started.size(), 6));
      EXPECT_EQ(started, c.expected) << "run " << run;
      // A chain that is still playing would not start afresh, so the second run is meant for
      // completed ones.
      if (!chain->IsComplete()) break;
    }
  }
}

TEST_F(ChainStepTest, SwitchingALoopingCandidateToSingleFromInsideEndsTheLoopAfterThatPass) {
  auto a = NewStep("A");
  auto change = NewStep<ChangeChainPlayMode_InteractionBehavior>("Change");
  change->chainInteractionBehavior = chain;
  change->chainID = "loop";
  change->mode = PlayMode::Single;
  auto b = NewStep("B");
  // The change stands between A and B, so the mode is switched in the middle of a pass. B must
  // still run, and the chain has to look at the mode when the pass ends, not when it began.
  chain->possibleChains = {Make("loop", {a, change, b}, PlayMode::Loop, 1, true, false)};
  Always("loop");
  chain->Init();
  Watch();
  // The step has no generator of its own set here; it gives the one of the chain it points to.
  EXPECT_EQ(change->GetGenerator(), &generator);

  chain->DoNeedInteraction();
  FinishCurrent();  // A; the change runs and completes at once
  // The mode is changed in the chain's own list of candidates, so it outlasts this run.
  EXPECT_EQ(chain->possibleChains[0].Mode, PlayMode::Single);
  FinishCurrent();  // B ends the pass, and with it the loop
  EXPECT_EQ(Count("chain complete"), 1);
  EXPECT_EQ(Count("start A"), 1);

  // A target without that candidate changes nothing and says so.
  LogCapture log;
  change->chainID = "missing";
  change->DoNeedInteraction();
  EXPECT_TRUE(change->IsComplete());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "finds no chain \"missing\""));
}

TEST_F(ChainStepTest, AnIdNoCandidateHasOrNoCandidateAtAllIsLoggedAndTheStepGoesOn) {
  auto a = NewStep("A", true);
  chain->possibleChains = {Make("main", {a})};
  // The draw now gives an id that no candidate has. The chain logs it and plays a candidate
  // anyway, here the only one, A.
  Always("elsewhere");
  chain->Init();
  LogCapture log;
  chain->DoNeedInteraction();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Something went wrong with states generation for Chain"));
  EXPECT_EQ(Count("start A"), 1);
  EXPECT_TRUE(chain->IsComplete());

  // No candidates at all: said so, and the step completes rather than holding its owner.
  auto bare = GameObject::Create("Bare")->AddComponent<Chain_InteractionBehavior>();
  bare->Init();
  // The owner waits for this step's completion, so a chain with nothing to play must still
  // complete.
  bare->DoNeedInteraction();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Chain step Bare has no chain to play."));
  EXPECT_TRUE(bare->IsComplete());
  EXPECT_FALSE(bare->isBusy);
}

TEST_F(ChainStepTest, AnEndlessLoopOfStepsThatCompleteAtOnceGoesOnFrameByFrame) {
  auto a = NewStep("A", true);
  chain->possibleChains = {Make("main", {a}, PlayMode::Loop, 2, true, false)};
  Always("main");
  chain->Init();
  LogCapture log;

  chain->DoNeedInteraction();  // returns: the passes beyond one walk wait for the next frame
  // Two loops make up one walk, and both passes run inside the call. If the next walk began there
  // as well, steps that complete at once would keep the call from ever returning.
  EXPECT_EQ(Count("start A"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the next chain starts on the next frame"));
  Step();
  // One more walk of two passes in the frame: 2 + 2 = 4.
  EXPECT_EQ(Count("start A"), 4);
  EXPECT_TRUE(chain->isBusy);
  EXPECT_FALSE(chain->IsComplete());

  Object::Destroy(chain->gameObject());
  Step();  // the object goes at the end of this frame
  // Taken after the frame in which the object goes, as a walk may still run before that. From here
  // on the count must stand still.
  const int before = Count("start A");
  Step(2);
  EXPECT_EQ(Count("start A"), before);  // nothing runs for a destroyed chain
}

TEST_F(ChainStepTest, RequestsOfNestedStepsAreRaisedAndAnsweredAsTheChainsOwn) {
  auto ask = NewStep<AskingStep>("Ask");
  chain->possibleChains = {Make("main", {ask})};
  Always("main");
  chain->Init();
  std::vector<std::string> seen;
  chain->OnInteractionNeed_Item().Add([&](ItemsCarrierTask t) { seen.push_back("need " + ToString(t.needItem)); });
  chain->OnInteractionComplete_Item().Add([&](ItemsCarrierTask t) { seen.push_back("done " + ToString(t.needItem)); });
  // Helpers are sent to the chain's own place, not to that of the nested step that asks.
  EXPECT_EQ(chain->AssistantPoint(), chain->transform());

  std::vector<ItemsCarrierTask> open;
  // Before the start no nested step has an open request, so the chain has none to pass on.
  EXPECT_FALSE(chain->TryGetNeedItem(open));
  chain->DoNeedInteraction();
  ASSERT_TRUE(chain->TryGetNeedItem(open));
  EXPECT_EQ(open, (std::vector<ItemsCarrierTask>{ask->Task()}));
  FinishCurrent();
  EXPECT_EQ(seen, (std::vector<std::string>{"need HotDog", "done HotDog"}));

  // The relays go with the chain.
  Object::Destroy(chain->gameObject());
  Step();
  seen.clear();
  // The nested step sits on an object of its own and outlives the chain. It raises its request
  // again, and the destroyed chain must no longer be listening to pass it on.
  ask->DoNeedInteraction();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
