/*
 * Tests two holders of a count and the steps that change them. A counter compares its count with a
 * condition and, when that holds at a check, runs its sequence of steps; a storage just keeps a
 * number under a maximum. The sequence steps write to a shared journal, two lines for each
 * completed step, so the size of the journal tells how often the sequence ran. Both holders are
 * filled in while their object is inactive, since waking reads the fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Interactable/InteractionBehavior/AddInteractionsToCounter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddProgressCounterStorage_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressCounterStorage.h"
#include "game/Core/Interactable/InteractionBehavior/SetInteractionsToCounter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SetProgressCounterStorage_InteractionBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using StepKit::LoggedStep;
using Operations = InteractionsCounter::Operations;

namespace {

class CounterStepTest : public TestSupport::WorldTest {
 protected:
  // A counter whose sequence is two logged steps; it wakes once its fields are set.
  Ptr<InteractionsCounter> NewCounter(bool atOnce) {
    auto go = GameObject::Create("Counter");
    go->SetActive(false);
    auto counter = go->AddComponent<InteractionsCounter>();
    for (const char* name : {"First", "Second"}) {
      auto step = GameObject::Create(name)->AddComponent<LoggedStep>();
      step->journal = &journal;
      step->completeOnStart = atOnce;
      // Kept here as well, so that a test can complete a waiting step by hand.
      steps.push_back(step);
      counter->sequence.emplace_back(step.get());
    }
    go->SetActive(true);
    return counter;
  }
  Ptr<ProgressCounterStorage> NewStorage(int max, bool setOnInit = false, int init = 0) {
    auto go = GameObject::Create("Storage");
    go->SetActive(false);
    auto storage = go->AddComponent<ProgressCounterStorage>();
    storage->maxCount = max;
    storage->setOnInit = setOnInit;
    storage->initCount = init;
    // A leftover above the maximums used here. Waking must replace it with 0, or with initCount
    // when setOnInit is on.
    storage->currentCount = 99;
    go->SetActive(true);
    return storage;
  }

  std::vector<Ptr<LoggedStep>> steps;
  std::vector<std::string> journal;
};

struct OperationCase {
  Operations op;
  int count;
  bool holds;
};

class OperationTableTest : public CounterStepTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationTableTest, ComparesTheCountWithTheConditionCount) {
  const OperationCase c = GetParam();
  auto counter = NewCounter(true);
  counter->SetCondition(c.op, 2);
  // Written straight to the field, because Add would also check the condition. IsEqual applies
  // whichever operation is set, not just equality.
  counter->currentCount = c.count;
  EXPECT_EQ(c.holds, counter->IsEqual());
}

// Each operation gets one count that holds and one that does not, close to the condition's 2. The
// last row passes a bare number as the operation, and then the condition is false even for an
// equal count.
INSTANTIATE_TEST_SUITE_P(Operations, OperationTableTest,
                         ::testing::Values(OperationCase{Operations::More, 2, false}, OperationCase{Operations::More, 3, true},
                                           OperationCase{Operations::MoreEqual, 1, false},
                                           OperationCase{Operations::MoreEqual, 2, true},
                                           OperationCase{Operations::Equal, 2, true}, OperationCase{Operations::Equal, 3, false},
                                           OperationCase{Operations::Less, 1, true}, OperationCase{Operations::Less, 2, false},
                                           OperationCase{Operations::LessEqual, 2, true},
                                           OperationCase{Operations::LessEqual, 3, false},
                                           OperationCase{static_cast<Operations>(7), 2, false}));

TEST_F(CounterStepTest, WithTheDefaultsTheSecondAdditionRunsTheSequence) {
  auto counter = NewCounter(true);
  // The counter prepares its steps when it wakes, before anything has been added.
  EXPECT_EQ(1, steps[0]->inits);
  counter->Add();
  // The default condition does not hold at 1 but does at 2, so the next addition starts the
  // sequence.
  EXPECT_EQ(1, counter->currentCount);
  EXPECT_TRUE(journal.empty());
  counter->Add();
  EXPECT_EQ((std::vector<std::string>{"start First", "after First", "start Second", "after Second"}), journal);
  EXPECT_EQ(0, counter->currentInteractionIndex);
  EXPECT_EQ(2, counter->currentCount);  // not reset by the run
}

TEST_F(CounterStepTest, AdditionsWhileTheSequenceRunsCountButStartNoSecondPass) {
  auto counter = NewCounter(false);
  // The second argument asks for a check right after the count is set. First does not complete by
  // itself, so the sequence stays in progress.
  counter->SetCount(2, true);
  EXPECT_EQ((std::vector<std::string>{"start First"}), journal);
  counter->Add();
  counter->Add();
  // 2 + 1 + 1: both additions are counted although the condition holds and the sequence is busy. A
  // second pass here would start First again while it is still running.
  EXPECT_EQ(4, counter->currentCount);
  EXPECT_EQ(1u, journal.size());
  steps[0]->CompleteInteraction();
  EXPECT_EQ(steps[1].get(), counter->CurrentInteraction());
  steps[1]->CompleteInteraction();
  EXPECT_EQ(nullptr, counter->CurrentInteraction());
  // The count goes to 5 and the condition still holds. With no step in progress, the check may
  // start a new pass.
  counter->Add();  // starts again from the first step
  EXPECT_EQ("start First", journal.back());
}

TEST_F(CounterStepTest, SettingTheConditionRunsNothingUntilItIsChecked) {
  auto counter = NewCounter(true);
  // A fresh counter stands at 0, so this condition holds at once. The sequence must still wait for
  // a check: four lines afterwards, a start and an end for each of the two steps.
  counter->SetCondition(Operations::Equal, 0);
  EXPECT_TRUE(journal.empty());
  counter->CheckConditionIsTrue();
  EXPECT_EQ(4u, journal.size());
}

TEST_F(CounterStepTest, AnEmptySequenceOnlyResetsTheIndex) {
  auto go = GameObject::Create("Counter");
  auto counter = go->AddComponent<InteractionsCounter>();
  // An index beyond the empty sequence, left as if from an earlier run; the check must put it back
  // to 0 and not use it to reach a step.
  counter->currentInteractionIndex = 3;
  counter->SetCount(5, true);
  EXPECT_EQ(0, counter->currentInteractionIndex);
}

TEST_F(CounterStepTest, CounterStepsAddAndSetCompletingInsideTheirStart) {
  auto counter = NewCounter(true);
  counter->SetCondition(Operations::MoreEqual, 5);
  auto add = GameObject::Create("Add")->AddComponent<AddInteractionsToCounter_InteractionBehavior>();
  add->counter = counter;
  add->interactions = 3;
  int completions = 0;
  add->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { ++completions; });
  // 0 + 3 is below the 5 needed, so the sequence does not run yet.
  add->DoNeedInteraction();
  EXPECT_EQ(3, counter->currentCount);
  EXPECT_EQ(1, completions);
  // 3 + 3 = 6 meets the condition, so an addition made by a fast-forward also runs the sequence.
  add->CompleteImmediately();  // a fast-forward still adds
  EXPECT_EQ(6, counter->currentCount);
  EXPECT_EQ(4u, journal.size());

  auto setGo = GameObject::Create("Set");
  // Must come before OnValidate, which finds the counter on the parent and fills in targetCounter.
  setGo->transform()->SetParent(counter->transform(), false);
  auto set = setGo->AddComponent<SetInteractionsToCounter_InteractionBehavior>();
  set->OnValidate();
  EXPECT_EQ(counter.get(), set->targetCounter.get());
  // 7 satisfies the condition of at least 5, so if the sequence does not run, it is because no
  // check was asked for. With updateCounter on, the same 7 gives four more lines.
  set->setCount = 7;
  set->DoNeedInteraction();
  EXPECT_EQ(7, counter->currentCount);
  EXPECT_EQ(4u, journal.size());  // not asked to check
  set->updateCounter = true;
  set->DoNeedInteraction();
  EXPECT_EQ(8u, journal.size());
  EXPECT_TRUE(set->IsComplete());
}

TEST_F(CounterStepTest, TheStorageIsBoundedAboveOnly) {
  auto storage = NewStorage(5);
  EXPECT_EQ(0, storage->CurrentCount());
  // 0 + 7 is cut to the maximum 5, as is the 9 set below. Going down has no limit: 5 - 8 = -3.
  storage->AddCount(7);
  EXPECT_EQ(5, storage->CurrentCount());
  storage->SetCount(9);
  EXPECT_EQ(5, storage->CurrentCount());
  storage->AddCount(-8);
  EXPECT_EQ(-3, storage->CurrentCount());
  // Writing the field goes around the limit, so the count stays at 12 until Clamp brings it back
  // to 5.
  storage->currentCount = 12;
  storage->Clamp();
  EXPECT_EQ(5, storage->CurrentCount());
  EXPECT_EQ(3, NewStorage(5, true, 3)->CurrentCount());
}

TEST_F(CounterStepTest, AFastForwardAddsToTheStorageButDoesNotSetIt) {
  auto storage = NewStorage(10);
  auto add = GameObject::Create("Add")->AddComponent<AddProgressCounterStorage_InteractionBehavior>();
  add->counterStorage = storage;
  add->addCount = 2;
  add->DoNeedInteraction();
  // Adds 2 a second time: 2 + 2 = 4, well under the maximum of 10, so the limit plays no part in
  // the result.
  add->CompleteImmediately();
  EXPECT_EQ(4, storage->CurrentCount());
  auto set = GameObject::Create("Set")->AddComponent<SetProgressCounterStorage_InteractionBehavior>();
  set->counterStorage = storage;
  set->count = 8;
  // The setting step leaves the storage alone when fast-forwarded: the count stays 4, and 8
  // arrives only with a normal start.
  set->CompleteImmediately();
  EXPECT_EQ(4, storage->CurrentCount());
  set->DoNeedInteraction();
  EXPECT_EQ(8, storage->CurrentCount());
  EXPECT_TRUE(set->IsComplete());
}

}  // namespace
