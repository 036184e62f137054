/*
 * Checks gates, which are steps that complete only when open, together with the steps and helpers
 * that open and close them. The fixture writes each gate's start, completion and change reports
 * into one journal, so tests can compare order as well as counts. An open gate completes a short
 * real-time delay after being needed, while a gate opened during its run completes within the
 * opening call. The super transistor waits for several gates on game time, and the helper tests
 * let reservations and visitor events override a gate's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Interactable/InteractionBehavior/SuperTransistor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorActivatorReservable_Helper.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorActivatorVIPBought_Helper.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorActivator_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

namespace {

using namespace Core::Interactable::InteractionBehavior;
using Engine::GameObject;
using Engine::Ptr;

using TestSupport::ReservableStub;

class TransistorTest : public TestSupport::WorldTest {
 protected:
  // A gate whose completions, completion reports and change reports go into the journal.
  Ptr<Transistor_InteractionBehavior> Gate(const std::string& name, bool open = false) {
    auto go = GameObject::Create(name);
    // Inactive while it is being set up, so that defaultActiveState is in place before the object
    // wakes. The listeners are attached after Init and thus record only what the test itself
    // causes.
    go->SetActive(false);
    auto gate = go->AddComponent<Transistor_InteractionBehavior>();
    gate->defaultActiveState = open;
    go->SetActive(true);
    gate->Init();
    Follow(*gate, name);
    gate->OnComplete.Add([this, name] { journal.push_back(name + " OnComplete"); });
    gate->OnChanged.Add([this, name](bool state) { journal.push_back(name + " changed " + (state ? "open" : "closed")); });
    return gate;
  }
  void Follow(InteractionBehaviorBase& step, const std::string& name) {
    step.OnStartInteraction.Add([this, name](InteractionBehaviorBase*) { journal.push_back(name + " start"); });
    step.OnCompleteInteraction.Add([this, name](InteractionBehaviorBase*) { journal.push_back(name + " complete"); });
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

  std::vector<std::string> journal;
};

// ---- gate timing as the owner sees it

enum class Later { None, CloseWithinDelay, OpenWhileStarted, OpenBeforeNeeded };

// One row of the table: the state at the need, what happens to the gate around it, and when
// completion is due. A case opened while started expects 0.5, because time is measured from the
// need and not from the opening.
struct GateCase {
  const char* name;
  bool openWhenNeeded;
  Later later;
  // Seconds from DoNeedInteraction to the completion; negative: never.
  double completesAfter;
};

class GateTimingTest : public TransistorTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTimingTest, CompletesAsTheGateSays) {
  const GateCase& c = GetParam();
  auto gate = Gate("gate", c.openWhenNeeded);
  if (c.later == Later::OpenBeforeNeeded) {
    // Opening a gate that has not been needed must not complete it; the run begins with the need
    // and then takes the usual delay.
    gate->ChangeActive(true, true);
    EXPECT_EQ(Count("gate complete"), 0) << "a gate opened before it is needed only prepares its run";
  }
  const double start = Engine::Time::timeAsDouble();
  double completedAt = -1.0;
  gate->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) {
    // Keeps only the first completion, so a later one cannot shift the measured time.
    if (completedAt < 0) completedAt = Engine::Time::timeAsDouble() - start;
  });
  gate->DoNeedInteraction();
  // Closing comes after the need has already scheduled the completion, and the scheduled
  // completion still goes through.
  if (c.later == Later::CloseWithinDelay) gate->ChangeActive(false, true);
  if (c.later == Later::OpenWhileStarted) {
    Advance(0.5);
    gate->ChangeActive(true, true);
    EXPECT_EQ(journal.back(), "gate OnComplete");
    // The journal ends with changed open, complete, OnComplete, so the change report is third from
    // the end.
    EXPECT_EQ(journal[journal.size() - 3], "gate changed open") << "OnChanged comes before the completion";
  }
  Advance(1.0);
  if (c.completesAfter < 0) {
    EXPECT_LT(completedAt, 0.0);
  } else {
    EXPECT_NEAR(completedAt, c.completesAfter, 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GateTimingTest,
    ::testing::Values(GateCase{"OpenCompletesAfterTheDelay", true, Later::None, 0.01},
                      GateCase{"ClosingWithinTheDelayCancelsNothing", true, Later::CloseWithinDelay, 0.01},
                      GateCase{"OpenedWhileStartedCompletesAtOnce", false, Later::OpenWhileStarted, 0.5},
                      GateCase{"OpenedBeforeNeededCompletesAfterTheDelay", false, Later::OpenBeforeNeeded, 0.01},
                      GateCase{"ClosedNeverCompletes", false, Later::None, -1.0}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(TransistorTest, OpenGateCompletesOnRealTimeWhileTheGameIsPaused) {
  auto gate = Gate("gate", true);
  // Game time stands still while the delay has to run out, so the completion shows that the gate
  // counts real time.
  Engine::Time::SetTimeScale(0.0f);
  gate->DoNeedInteraction();
  Advance(0.1);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(Count("gate complete"), 1);
}

TEST_F(TransistorTest, OpenedAgainWithinTheDelayCompletesTwice) {
  auto gate = Gate("gate", true);
  int ownerHeard = 0;
  // Declared before the handler, which captures it by reference; Add fills it in on return, before
  // the handler can run.
  Engine::SubscriptionId id = 0;
  id = gate->OnCompleteInteraction.Add([&](InteractionBehaviorBase* step) {
    ++ownerHeard;
    // Acts like an owner that listens for one completion and then finishes the step, so it hears
    // only the first of the two.
    step->OnCompleteInteraction.Remove(id);
    step->DoCompleteInteraction();
  });
  gate->DoNeedInteraction();
  // Opening a started gate completes it at once even though it was open already. The completion
  // scheduled by the need is not cancelled by this and follows after the delay, hence two reports.
  gate->ChangeActive(true, false);
  EXPECT_EQ(Count("gate OnComplete"), 1);
  Advance(0.1);
  EXPECT_EQ(ownerHeard, 1);
  EXPECT_EQ(Count("gate OnComplete"), 2);
}

// ---- activator

TEST_F(TransistorTest, ActivatorOpensAWaitingGateBeforeItCompletesItself) {
  auto gate = Gate("gate");
  gate->DoNeedInteraction();
  auto activator = GameObject::Create("activator")->AddComponent<TransistorActivator_InteractionBehavior>();
  activator->targetTransistor = gate;
  activator->changeStateTo = true;
  Follow(*activator, "activator");
  // Drops the gate's own start line, so the journal holds only what the activator causes.
  journal.clear();
  activator->DoNeedInteraction();
  // The whole effect on the gate happens before the activator raises its start event. The
  // activator's own completion is absent from this list because it comes after a delay.
  EXPECT_EQ(journal, (std::vector<std::string>{"gate changed open", "gate complete", "gate OnComplete", "activator start"}));
  Advance(0.1);
  EXPECT_EQ(Count("activator complete"), 1);
  EXPECT_TRUE(gate->IsActive());
}

TEST_F(TransistorTest, ActivatorWithoutTargetIsReportedAndStillCompletes) {
  auto activator = GameObject::Create("activator")->AddComponent<TransistorActivator_InteractionBehavior>();
  // A missing target is logged, and the step completes all the same, so a chain containing it
  // would not get stuck.
  Follow(*activator, "activator");
  activator->DoNeedInteraction();
  Advance(0.1);
  EXPECT_EQ(Count("activator complete"), 1);
  EXPECT_TRUE(log.Contains("has no target transistor"));
}

// ---- super transistor

class SuperTransistorTest : public TransistorTest {
 protected:
  void SetUp() override {
    TransistorTest::SetUp();
    // One gate open and one closed, so the super transistor is held back by b alone until a test
    // opens it.
    a = Gate("a", true);
    b = Gate("b", false);
    auto go = GameObject::Create("super");
    go->SetActive(false);
    super = go->AddComponent<SuperTransistor_InteractionBehavior>();
    super->transistors = {a, b};
    go->SetActive(true);
    Follow(*super, "super");
  }
  Ptr<Transistor_InteractionBehavior> a, b;
  Ptr<SuperTransistor_InteractionBehavior> super;
};

TEST_F(SuperTransistorTest, CompletesOnGameTimeWhenEveryGateIsOpenWhenNeeded) {
  // With both gates open the need is enough to complete, but the delay runs on game time, so a
  // time scale of 0 holds it where a single gate would go through.
  b->ChangeActive(true, false);
  Engine::Time::SetTimeScale(0.0f);
  super->DoNeedInteraction();
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 0) << "a paused game holds it";
  Engine::Time::SetTimeScale(1.0f);
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 1);
}

TEST_F(SuperTransistorTest, LooksAgainOnlyWhenAMemberStepCompletes) {
  super->DoNeedInteraction();
  Advance(0.1);
  // Gate b has not been needed, so opening it completes nothing and the super transistor gets no
  // signal to check its members again.
  b->ChangeActive(true, true);
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 0) << "a gate that merely opens is not looked at";
  b->DoNeedInteraction();
  // Gate b completes within this step, which makes the super transistor look again and find both
  // open. It then waits out its own delay, so its completion is not there yet.
  Step(1);
  EXPECT_EQ(Count("b complete"), 1);
  EXPECT_EQ(Count("super complete"), 0);
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 1);
}

TEST_F(SuperTransistorTest, MemberCompletionsOutsideItsRunAreIgnored) {
  b->ChangeActive(true, false);
  // Both gates are open, but the super transistor has not been needed, so a member completing must
  // not complete it.
  a->DoNeedInteraction();
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 0);
  super->DoNeedInteraction();
  Advance(0.1);
  // Ends the run as an owner would. The completion of a that follows must be ignored, leaving the
  // count at 1.
  super->DoCompleteInteraction();
  a->DoNeedInteraction();
  Advance(0.1);
  EXPECT_EQ(Count("super complete"), 1);
}

// ---- reservation and bought visitor helpers

class GateHelperTest : public TransistorTest {
 protected:
  void SetUp() override {
    TransistorTest::SetUp();
    place = GameObject::Create("place")->AddComponent<ReservableStub>();
    gate = Gate("gate");
    activator = GameObject::Create("activator")->AddComponent<TransistorActivator_InteractionBehavior>();
    activator->targetTransistor = gate;
  }
  Ptr<TransistorActivatorReservable_Helper> ReservationHelper(bool reservedState, bool notReservedState) {
    // The helper goes on the gate's own object, which is switched off meanwhile so that its fields
    // are set before it wakes. The target gate is not assigned, because the helper finds it on its
    // own object.
    auto go = gate->gameObject();
    go->SetActive(false);
    auto helper = go->AddComponent<TransistorActivatorReservable_Helper>();
    helper->reservable_editor = place->gameObject();
    helper->reservedChangeStateTo = reservedState;
    helper->notReservedChangeStateTo = notReservedState;
    go->SetActive(true);
    return helper;
  }
  Ptr<ReservableStub> place;
  Ptr<Transistor_InteractionBehavior> gate;
  Ptr<TransistorActivator_InteractionBehavior> activator;
};

TEST_F(GateHelperTest, ReservationSetsTheGateWithoutItsEvent) {
  auto helper = ReservationHelper(true, false);
  EXPECT_EQ(helper->targetTransistor, gate) << "the transistor on its own object";
  place->SetReserved();
  EXPECT_TRUE(gate->IsActive());
  place->SetNotReserved();
  EXPECT_FALSE(gate->IsActive());
  // The gate followed the reservation both ways, yet listeners of OnChanged heard nothing, so a
  // helper's change cannot be mistaken for one made by an activator.
  EXPECT_EQ(Count("gate changed open") + Count("gate changed closed"), 0);
}

TEST_F(GateHelperTest, WhileReservedAnActivatorsChangeIsUndoneButReported) {
  ReservationHelper(true, false);
  place->SetReserved();
  activator->changeStateTo = false;
  // The activator closes the gate and that is reported once; the helper then opens it again
  // without a report. Listeners have thus last heard closed although the gate is open.
  activator->DoNeedInteraction();
  EXPECT_TRUE(gate->IsActive());
  EXPECT_EQ(Count("gate changed closed"), 1);
}

TEST_F(GateHelperTest, ReservedClosedGateStillCompletesAStartedStepItIsOpenedFor) {
  ReservationHelper(false, true);
  place->SetReserved();
  gate->DoNeedInteraction();
  activator->changeStateTo = true;
  // The gate is kept closed by the reservation but its step is running. Opening it completes the
  // step before the helper closes it again, so both the completion and the closed state hold
  // afterwards.
  activator->DoNeedInteraction();
  EXPECT_EQ(Count("gate complete"), 1);
  EXPECT_FALSE(gate->IsActive());
}

TEST_F(GateHelperTest, BoughtVisitorSetsTheGateOnlyWhileThePlaceIsReserved) {
  auto go = gate->gameObject();
  go->SetActive(false);
  auto helper = go->AddComponent<TransistorActivatorVIPBought_Helper>();
  helper->reservable_editor = place->gameObject();
  helper->vipBoughtChangeStateTo = true;
  go->SetActive(true);
  using Core::Characters::Actors::VIPActorWrapper;
  // The event is static and shared by all visitors, so the helper hears it whatever the place's
  // state and must check the reservation itself. Here the place is free and the gate stays closed.
  VIPActorWrapper::OnActivated_static.Invoke(nullptr);
  EXPECT_FALSE(gate->IsActive());
  // Sets the flag directly instead of calling SetReserved, so whatever opens the gate next is the
  // visitor event.
  place->reserved = true;
  VIPActorWrapper::OnActivated_static.Invoke(nullptr);
  EXPECT_TRUE(gate->IsActive());
  EXPECT_EQ(Count("gate changed open"), 0);
  gate->ChangeActive(false, false);
  // The static event outlives the helper, so the helper has to take its handler off when
  // destroyed; otherwise the next call would open the gate again.
  Engine::Object::DestroyImmediate(helper.get());
  VIPActorWrapper::OnActivated_static.Invoke(nullptr);
  EXPECT_FALSE(gate->IsActive()) << "a destroyed helper listens no more";
}

}  // namespace
