/*
 * Checks steps that finish after a stretch of work time, and a step that waits for another step's
 * event. A running wait makes a pass every 0.1 s, the first inside StartInteraction, and each pass
 * adds 0.1 times the worker's speed until the sum reaches interactionTime. The fixture records
 * completions, the time of the latest one and each progress report, and the tests compare these
 * with hand-worked pass counts. Later groups change what starts the passes: a direct call, a
 * worker entering an area, or the need itself. The meeting tests use no clock for completion, only
 * the order of need and event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepKit.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Core.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Clear_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitAnotherInteractionBehavior_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTime_InteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Interactions::InteractableArea;
using StepKit::LoggedStep;
using Worker = TestSupport::TestWorker;

namespace {

class TimedStepTest : public TestSupport::WorldTest {
 protected:
  template <class T>
  Ptr<T> NewStep(const std::string& name, float seconds) {
    auto step = GameObject::Create(name)->AddComponent<T>();
    step->interactionTime = seconds;
    // Counts completions and keeps the time of the latest one, so a test that reads completedAt
    // must first make sure there was exactly one.
    step->OnCompleteInteraction.Add([this, step](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Time::timeAsDouble();
    });
    step->OnProgressChanged.Add([this](float f) { progress.push_back(f); });
    return step;
  }
  Ptr<InteractableArea> NewArea(Transform* parent) {
    auto go = GameObject::Create("Area");
    go->transform()->SetParent(parent, false);
    auto area = go->AddComponent<InteractableArea>();
    // The area reacts to being entered, and only to player-type characters.
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    return area;
  }
  Ptr<Worker> NewWorker(const std::string& name, float speed = 1.0f) {
    auto worker = GameObject::Create(name)->AddComponent<Worker>();
    worker->speed = speed;
    return worker;
  }
  // A hidden area takes interactions again once its show animation has ended.
  void Need(InteractionBehaviorBase& step) {
    step.DoNeedInteraction();
    Advance(0.5);
  }
  template <class T>
  Ptr<T> AreaStep(const std::string& name, float seconds, bool hideArea = true) {
    // Everything the step refers to is set before Init runs. With hideArea true the area starts
    // out refusing interactions, so tests go through Need; with false a character can already be
    // inside beforehand.
    auto step = NewStep<T>(name, seconds);
    step->isHideInteractableArea = hideArea;
    step->interactableArea = NewArea(step->transform());
    step->Init();
    return step;
  }

  int completions = 0;
  double completedAt = -1.0;
  std::vector<float> progress;
};

// ---- The tick routine ----------------------------------------------------------------------

struct Timing {
  // For 1 s at speed 1, ten passes at 0.0 to 0.9 s add time and the eleventh, at 1.0 s, completes.
  // For 3 s the rounded float sum is still just short of 3 after thirty additions, so a
  // thirty-first is needed and completion slips to 3.1 s.
  float seconds;
  float speed;
  // Equals the number of progress reports, since the completing pass adds nothing and reports
  // nothing.
  int additions;        // passes that add work time before the completing one
  double completeAfter;  // seconds from the start
};

class TimedCompletionTest : public TimedStepTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(TimedCompletionTest, CompletesOnTheFirstPassWhoseSingleSumReachesTheTime) {
  const Timing c = GetParam();
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", c.seconds);
  auto worker = NewWorker("Hero", c.speed);
  step->interactionCharacter = worker.get();
  step->Init();
  step->DoNeedInteraction();
  // Taken before StartInteraction because the first pass runs inside that call; a time of zero or
  // less completes there, giving a difference of 0.
  const double start = Time::timeAsDouble();
  step->StartInteraction();
  RunUntil([&] { return completions > 0; }, 5.0);
  // An assert, since completedAt means nothing if the wait did not complete.
  ASSERT_EQ(1, completions);
  EXPECT_EQ(c.additions, static_cast<int>(progress.size()));
  EXPECT_NEAR(c.completeAfter, completedAt - start, 1e-4);
  // Completion clears the collected time, so the next run starts from zero, unlike a run that was
  // stopped.
  EXPECT_EQ(0.0f, step->interactionTimePassed);
  EXPECT_FALSE(step->InteractionProceed());
}

INSTANTIATE_TEST_SUITE_P(Timings, TimedCompletionTest,
                         ::testing::Values(Timing{1.0f, 1.0f, 10, 1.0}, Timing{3.0f, 1.0f, 31, 3.1},
                                           Timing{2.0f, 1.0f, 20, 2.0}, Timing{1.0f, 2.0f, 5, 0.5},
                                           Timing{0.5f, 1.5f, 4, 0.4}, Timing{0.0f, 1.0f, 0, 0.0},
                                           Timing{-1.0f, 1.0f, 0, 0.0}));

TEST_F(TimedStepTest, ReportsTheFractionAfterEveryPassUnclamped) {
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", 0.25f);
  step->Init();
  step->DoNeedInteraction();
  step->StartInteraction();
  RunUntil([&] { return completions > 0; }, 1.0);
  // The sums 0.1, 0.2 and 0.3 over 0.25 give 0.4, 0.8 and 1.2. The check against the full time
  // comes at the start of the next pass, so the last report can exceed 1 and a bar fed by it must
  // cope with that.
  ASSERT_EQ(3u, progress.size());
  EXPECT_FLOAT_EQ(0.4f, progress[0]);
  EXPECT_FLOAT_EQ(0.8f, progress[1]);
  EXPECT_FLOAT_EQ(1.2f, progress[2]);  // one increment past the end
}

TEST_F(TimedStepTest, ANonStatsCharacterWorksAtSpeedOne) {
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", 1.0f);
  // Figure has no stat holder, so there is no speed to read and the step falls back to 1, adding
  // 0.1 on its first pass. The step also runs here without having been needed first.
  auto figure = GameObject::Create("Figure")->AddComponent<StepKit::Figure>();
  step->interactionCharacter = figure.get();
  step->Init();
  step->StartInteraction();
  EXPECT_FLOAT_EQ(0.1f, step->interactionTimePassed);
}

TEST_F(TimedStepTest, AStoppedRunKeepsItsTimeForTheNextRun) {
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", 1.0f);
  step->Init();
  step->DoNeedInteraction();
  step->StartInteraction();
  // Ends halfway between two passes so that rounding of the clock cannot matter. Passes at 0.0,
  // 0.1, 0.2, 0.3 and 0.4 s have added five times 0.1.
  Advance(0.45);
  step->StopInteraction();
  EXPECT_FALSE(step->InteractionProceed());
  const float kept = step->interactionTimePassed;
  EXPECT_FLOAT_EQ(0.5f, kept);
  Advance(1.0);
  EXPECT_FLOAT_EQ(kept, step->interactionTimePassed);  // the routine is stopped
  // Completing from outside does not clear the collected time; only the wait's own last pass does.
  // The next start therefore goes from 0.5 to 0.6 with its first pass.
  step->CompleteInteraction();  // the owner moved on without it
  step->DoNeedInteraction();
  step->StartInteraction();
  EXPECT_FLOAT_EQ(0.6f, step->interactionTimePassed);
  // A second start must not launch another routine or make an extra pass, which would speed the
  // wait up.
  step->StartInteraction();  // already running: nothing
  EXPECT_FLOAT_EQ(0.6f, step->interactionTimePassed);
}

// ---- Bar and countdown ---------------------------------------------------------------------

TEST_F(TimedStepTest, TheBarShowsWhileNeededAndTheCountdownRoundsUp) {
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", 2.5f);
  // The bar and the text are assigned before Init, which hides both until the step is needed.
  step->waitTimeProgressBar = TestSupport::BuildBar({.name = "Wait Bar", .parent = step->transform()});
  auto textGo = GameObject::Create("Timer");
  step->timerUI = textGo->AddComponent<UI::Text>();
  step->useTimer = true;
  step->Init();
  EXPECT_FALSE(step->waitTimeProgressBar->IsShown());
  EXPECT_FALSE(textGo->activeSelf());

  step->DoNeedInteraction();
  EXPECT_TRUE(step->waitTimeProgressBar->IsShown());
  EXPECT_TRUE(textGo->activeSelf());
  // The countdown is rounded up: 2.5 shows as 3 before any pass has run, so 0 is not shown while
  // time is left.
  EXPECT_EQ("3", step->timerUI->text());
  EXPECT_EQ(0u, progress.size());  // shown, not started

  step->StartInteraction();
  EXPECT_EQ("3", step->timerUI->text());  // 2.4 left
  // Passes up to 0.5 s bring the total to six, so 0.6 is done and 1.9 of 2.5 is left, shown as 2.
  Advance(0.55);
  EXPECT_EQ("2", step->timerUI->text());  // 1.9 left
  EXPECT_GT(step->waitTimeProgressBar->FillAmount(), 0.0f);

  RunUntil([&] { return completions > 0; }, 3.0);
  // The test plays the owner here: this call takes down the bar and text. The bar gets half a
  // second to finish hiding before it is checked, and its fill must be back at zero for the next
  // run.
  step->DoCompleteInteraction();
  Advance(0.5);
  EXPECT_FALSE(step->waitTimeProgressBar->IsShown());
  EXPECT_EQ(0.0f, step->waitTimeProgressBar->FillAmount());
  EXPECT_FALSE(textGo->activeSelf());
}

// ---- Assistant request ---------------------------------------------------------------------

TEST_F(TimedStepTest, AsksForAnAssistantFromNeedUntilItsOwnerFinishesIt) {
  using Task = WaitTime_InteractionBehavior::InteractionAssistantTask;
  auto step = NewStep<WaitTime_InteractionBehavior>("Wait", 0.2f);
  step->useProgressBar = false;
  step->Init();
  std::vector<std::string> events;
  step->OnInteractionNeed().Add([&](Task t) { events.push_back(t.needPlace ? "need" : "need of none"); });
  // Reads the need flag inside the handler: the completion is announced while the flag is still
  // set, and only afterwards is it cleared.
  step->OnInteractionComplete().Add([&](Task) { events.push_back(std::string("done while needed=") + (step->IsNeedInteraction ? "1" : "0")); });
  // Starts with a dummy entry to show that the query empties the list it is given, even when it
  // returns false.
  std::vector<Task> tasks{Task()};
  EXPECT_FALSE(step->TryGetNeedInteractionPlaces(tasks));
  EXPECT_TRUE(tasks.empty());

  step->DoNeedInteraction();
  ASSERT_TRUE(step->TryGetNeedInteractionPlaces(tasks));
  ASSERT_EQ(1u, tasks.size());
  EXPECT_EQ(step.get(), dynamic_cast<WaitTime_InteractionBehavior*>(tasks[0].needPlace.get()));
  EXPECT_EQ(0u, progress.size());  // a plain wait does not start itself

  step->StartInteraction();
  // The wait's own completion does not withdraw the request. It stays until DoCompleteInteraction,
  // so the owner decides when an assistant is no longer wanted.
  RunUntil([&] { return completions > 0; }, 1.0);
  EXPECT_TRUE(step->TryGetNeedInteractionPlaces(tasks));  // until its owner finishes it
  step->DoCompleteInteraction();
  EXPECT_FALSE(step->TryGetNeedInteractionPlaces(tasks));
  EXPECT_EQ((std::vector<std::string>{"need", "done while needed=1"}), events);
}

// ---- Waits in an area ----------------------------------------------------------------------

TEST_F(TimedStepTest, AnAreaWaitRunsOnlyWhileAWorkerStandsInItsArea) {
  auto step = AreaStep<WaitTimeInArea_InteractionBehavior>("Shower", 1.0f);
  auto hero = NewWorker("Hero");
  step->interactableArea->Interact(hero.get());  // not needed yet: ignored
  EXPECT_FALSE(step->InteractionProceed());
  // The character leaves again so that the later start comes from a fresh entry and not from
  // someone already standing inside.
  step->interactableArea->StopInteract(hero.get());

  Need(*step);
  EXPECT_FALSE(step->InteractionProceed());
  step->interactableArea->Interact(hero.get());
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_EQ(hero.get(), step->workCharacter.get());
  RunUntil([&] { return completions > 0; }, 2.0);
  EXPECT_EQ(1, completions);
  // The owner's finishing call releases the worker. The character is still in the area, so its
  // later exit must not be taken for a worker leaving a running wait.
  step->DoCompleteInteraction();
  EXPECT_FALSE(step->isWork);
  EXPECT_EQ(nullptr, step->workCharacter.get());
  step->interactableArea->StopInteract(hero.get());  // leaving afterwards changes nothing
  EXPECT_EQ(1, completions);
  EXPECT_TRUE(step->IsComplete());
}

TEST_F(TimedStepTest, AnotherCharacterStillInsideTakesOverWhereTheWorkerLeftOff) {
  auto step = AreaStep<WaitTimeInArea_InteractionBehavior>("Shower", 1.0f);
  auto hero = NewWorker("Hero");
  // At speed 2 the helper adds 0.2 per pass, which makes its share of the total easy to tell from
  // the hero's 0.1.
  auto helper = NewWorker("Helper", 2.0f);
  Need(*step);
  step->interactableArea->Interact(hero.get());
  step->interactableArea->Interact(helper.get());
  EXPECT_EQ(hero.get(), step->workCharacter.get());  // the first one works
  Advance(0.45);
  EXPECT_FLOAT_EQ(0.5f, step->interactionTimePassed);

  step->interactableArea->StopInteract(helper.get());  // not the worker: nothing
  EXPECT_EQ(hero.get(), step->workCharacter.get());
  // The helper left just before, so it has to enter again to be a candidate when the hero goes.
  step->interactableArea->Interact(helper.get());
  // The worker leaving hands the run to whoever is still inside. The takeover starts the routine
  // again with an immediate pass, so 0.5 grows by 0.2 to 0.7 within this call.
  step->interactableArea->StopInteract(hero.get());
  EXPECT_EQ(helper.get(), step->workCharacter.get());
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_FLOAT_EQ(0.7f, step->interactionTimePassed);  // goes on at the helper's speed

  // With nobody left the wait pauses: the worker is cleared and the total stays at 0.7, ready for
  // the next one to enter.
  step->interactableArea->StopInteract(helper.get());
  EXPECT_FALSE(step->InteractionProceed());
  EXPECT_EQ(nullptr, step->workCharacter.get());
  Advance(0.5);
  EXPECT_FLOAT_EQ(0.7f, step->interactionTimePassed);
}

TEST_F(TimedStepTest, AVisibleAreaNeededWithSomeoneInsideStartsAtOnce) {
  // The area is not hidden, so the hero can enter before the need. No new entry follows, so the
  // need itself has to look for characters already inside and start with one; the single progress
  // report is that first pass.
  auto step = AreaStep<WaitTimeInArea_InteractionBehavior>("Shower", 1.0f, false);
  auto hero = NewWorker("Hero");
  step->interactableArea->Interact(hero.get());
  EXPECT_FALSE(step->InteractionProceed());
  step->DoNeedInteraction();
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_EQ(hero.get(), step->workCharacter.get());
  EXPECT_EQ(1u, progress.size());
}

TEST_F(TimedStepTest, TheCleaningWaitIsAnAreaWait) {
  // Runs through the same helper as the other area waits; 0.1 s takes one adding pass and then the
  // completing one.
  auto step = AreaStep<Clear_InteractionBehavior>("Mop", 0.1f);
  auto hero = NewWorker("Hero");
  Need(*step);
  step->interactableArea->Interact(hero.get());
  RunUntil([&] { return completions > 0; }, 1.0);
  EXPECT_EQ(1, completions);
}

TEST_F(TimedStepTest, TheEffectRunsWhileAWorkerWorks) {
  auto step = AreaStep<WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior>("Sauna", 1.0f);
  // Assigned after Init has run, so the effect is looked up when work begins and not stored during
  // Init.
  step->vfx = GameObject::Create("Steam")->AddComponent<ParticleSystem>();
  auto hero = NewWorker("Hero");
  Need(*step);
  step->interactableArea->Interact(hero.get());
  EXPECT_TRUE(step->vfx->isPlaying());
  step->interactableArea->StopInteract(hero.get());
  EXPECT_FALSE(step->vfx->isPlaying());
  EXPECT_EQ(nullptr, step->workCharacter.get());
  // Work resumes after the pause, so the effect has to start a second time and then stop through
  // the owner's finishing call instead of through an exit.
  step->interactableArea->Interact(hero.get());
  RunUntil([&] { return completions > 0; }, 2.0);
  step->DoCompleteInteraction();
  EXPECT_FALSE(step->vfx->isPlaying());
  EXPECT_EQ(nullptr, step->characterAnimatorController.get());
}

// ---- Automatic wait ------------------------------------------------------------------------

TEST_F(TimedStepTest, TheAutomaticWaitStartsItselfAndIgnoresCallsWhileItRuns) {
  auto step = NewStep<AutoWaitTime_InteractionBehavior>("Oven", 0.5f);
  step->Init();
  step->DoNeedInteraction();
  EXPECT_TRUE(step->isProcess);
  EXPECT_TRUE(step->InteractionProceed());
  int starts = 0;
  // Added after the first need, so it counts only starts caused by the repeated call. That count
  // must stay 0, and StopInteraction must not halt this kind of wait either.
  step->OnStartInteraction.Add([&](InteractionBehaviorBase*) { ++starts; });
  step->DoNeedInteraction();
  step->StopInteraction();
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_EQ(0, starts);
  RunUntil([&] { return completions > 0; }, 1.0);
  EXPECT_EQ(1, completions);
  EXPECT_FALSE(step->isProcess);
}

TEST_F(TimedStepTest, AnInstantAutomaticWaitCanBeNeededAgain) {
  // With no time to wait, completion happens inside DoNeedInteraction. If isProcess were set or
  // left standing after that, the second need would be ignored as a repeat and the count would
  // stay at 1.
  auto step = NewStep<AutoWaitTime_InteractionBehavior>("Oven", 0.0f);
  step->Init();
  step->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  EXPECT_FALSE(step->isProcess);
  step->DoNeedInteraction();
  EXPECT_EQ(2, completions);
}

// The wait completing starts the chain's next pass inside its own completion event; the pass needs
// the wait again and must find it free, or the loop stalls for good.
TEST_F(TimedStepTest, ALoopingChainComesBackToTheAutomaticWaitInsideItsCompletion) {
  auto wait = NewStep<AutoWaitTime_InteractionBehavior>("Oven", 0.3f);
  // Completes inside its own start, so it adds no time to a loop pass; the whole length of a pass
  // comes from the wait.
  auto instant = GameObject::Create("Tray")->AddComponent<LoggedStep>();
  instant->completeOnStart = true;
  auto chain = GameObject::Create("Kitchen")->AddComponent<Chain_InteractionBehavior>();
  Chain_InteractionBehavior::RefreshedInteractableChain loop;
  loop.ChainID = "Bake";
  loop.Mode = Chain_InteractionBehavior::PlayMode::Loop;
  loop.InteractionBehavior = {Ptr<InteractionBehaviorBase>(instant.get()), Ptr<InteractionBehaviorBase>(wait.get())};
  chain->possibleChains = {loop};
  Core::Generation::String_WeightedGenerator generator;
  // The single entry makes the weighted choice certain, so each pass plays the same chain.
  generator.default_DataToGeneration->emplace_back("Bake", 1.0f);
  chain->weightedGenerator = &generator;
  chain->Init();
  chain->DoNeedInteraction();
  // Completions fall at 0.3, 0.6 and so on up to 1.8 s, which makes six; the seventh would come at
  // 2.1. Stopping at 1.95 keeps clear of both, with the wait in the middle of its seventh run.
  Advance(1.95);
  EXPECT_EQ(6, completions);  // one bake every 0.3 s
  EXPECT_TRUE(wait->InteractionProceed());
}

// ---- Meeting point -------------------------------------------------------------------------

class MeetingTest : public TimedStepTest {
 protected:
  // The message bar is placed under the meeting step but not assigned to it; the first test checks
  // that the step has found it by the end of Init. Init is left to the tests so that they can
  // choose the event mode first.
  void SetUp() override {
    TimedStepTest::SetUp();
    other = GameObject::Create("Cook")->AddComponent<LoggedStep>();
    meet = GameObject::Create("Pickup")->AddComponent<WaitAnotherInteractionBehavior_InteractionBehavior>();
    auto barGo = GameObject::Create("Message");
    barGo->transform()->SetParent(meet->transform(), false);
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(barGo->transform(), false);
    bar = barGo->AddComponent<::MessageBar>();
    bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
    bar->messageText = content->AddComponent<UI::Text>();
    meet->OnValidate();
    meet->showMessageBarSettings = true;
    meet->waitedBehavior = other.get();
    meet->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++completions; });
  }
  Ptr<LoggedStep> other;
  Ptr<WaitAnotherInteractionBehavior_InteractionBehavior> meet;
  Ptr<::MessageBar> bar;
};

TEST_F(MeetingTest, NeededAfterTheEventItCompletesAtOnce) {
  meet->Init();
  EXPECT_EQ(bar.get(), meet->messageBar.get());
  EXPECT_FALSE(bar->IsShown());
  // The mode is left at its default, in which the other step's start is the event waited for. It
  // arrives before the need, so it is remembered as Done and the message already shows.
  other->DoNeedInteraction();
  EXPECT_EQ(WaitAnotherInteractionBehavior_InteractionBehavior::WaitState::Done, meet->currentState);
  EXPECT_TRUE(bar->IsShown());
  meet->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  // Completing uses up the remembered event, so another need would have to wait for a new one.
  EXPECT_EQ(WaitAnotherInteractionBehavior_InteractionBehavior::WaitState::Waiting, meet->currentState);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(MeetingTest, NeededBeforeTheEventItWaitsShowingItsMessage) {
  // Must be set before Init. In this mode the other step's start is passed over and only its
  // completion counts.
  meet->eventMode = WaitAnotherInteractionBehavior_InteractionBehavior::ListenerMode::Complete;
  meet->Init();
  meet->DoNeedInteraction();
  EXPECT_EQ(0, completions);
  EXPECT_TRUE(bar->IsShown());
  other->DoNeedInteraction();  // its start is not what this one waits for
  EXPECT_EQ(0, completions);
  other->CompleteInteraction();
  EXPECT_EQ(1, completions);
}

TEST_F(MeetingTest, TwoEventsBeforeTheNeedLeaveItComplete) {
  meet->Init();
  other->DoNeedInteraction();
  // The first event is remembered, and the second one, arriving while the state is Done, completes
  // the step as if the need had come.
  other->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  EXPECT_TRUE(meet->IsComplete());
}

}  // namespace
