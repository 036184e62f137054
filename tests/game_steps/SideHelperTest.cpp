/*
 * Tests helpers that sit beside a step on the same object: when their base reacts to the step's
 * start and completion, how they show and hide bars, set a gate from an area's events, and
 * redirect a leaving VIP. WithHelper assembles the step and its first helper, and the tests then
 * drive the step by hand. Reactions of the base are read from a journal; those of the concrete
 * helpers show in the bar, the gate or the slot the customer reaches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperHideMessageBarInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperHideProgressBarInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperShowMessageBarInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperShowProgressBarInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperTransistorTriggerInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperVIPLeaveInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Interactable::InteractablePlace;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Mode = HelperBaseInteractionBehavior::ListenerMode;

// Writes each reaction with whether its step was working then.
class RecordingHelper : public HelperBaseInteractionBehavior {
 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* step) override { Write("start", step); }
  void OnCompleteInteraction(InteractionBehaviorBase* step) override { Write("complete", step); }

 private:
  // Asks the step at the moment of the reaction, so after a delay the entry gives the state at the
  // end of the wait, not the one when the event was raised.
  void Write(const std::string& what, InteractionBehaviorBase* step) {
    journal->push_back(what + (step->InteractionProceed() ? " working" : " idle"));
  }
};

class SideHelperTest : public TestSupport::WorldTest {
 protected:
  // A step with a helper beside it, the helper added while the object is inactive as on a template.
  template <class Helper, class StepKind = InteractionBehaviorBase>
  Ptr<Helper> WithHelper(Ptr<StepKind>& step, Mode mode, Engine::Transform* parent = nullptr,
                         const std::function<void(Helper&)>& setup = {}) {
    auto go = GameObject::Create("Step");
    // The mode and the setup values are in place before activation, so the helper does not come
    // alive with its defaults. The caller's step reference is filled before setup runs, and Init
    // comes last, once the object is active.
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent, false);
    step = go->AddComponent<StepKind>();
    auto helper = go->AddComponent<Helper>();
    helper->helperMode = mode;
    if (setup) setup(*helper);
    go->SetActive(true);
    step->Init();
    return helper;
  }
  std::vector<std::string> journal;
};

// ---- when the base reacts

struct ReactionCase {
  const char* name;
  Mode mode;
  bool onlyLocalContext;
  // Seconds between the step's event and the reaction. The test advances by 1.0 afterwards, so a
  // longer delay would leave the journal without its entry.
  float delay;
  // Restarts the step while a delayed reaction waits.
  bool restartMeanwhile;
  std::vector<std::string> reactions;
};

class HelperReactionTest : public SideHelperTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(HelperReactionTest, ReactsByModeContextAndDelay) {
  const ReactionCase& c = GetParam();
  Ptr<InteractionBehaviorBase> step;
  WithHelper<RecordingHelper>(step, c.mode, nullptr, [&](RecordingHelper& h) {
    h.journal = &journal;
    h.onlyLocalContext = c.onlyLocalContext;
    h.delay = c.delay;
  });
  // This call raises the start, and StartInteraction then sets the step working. A start reaction
  // without delay therefore writes "start idle", although both calls are made.
  step->DoNeedInteraction();
  step->StartInteraction();
  step->CompleteInteraction();
  // With a delay of 0.5 the first start and completion are still waiting here. The restart has the
  // step working again when they fire, which gives "start working" and "complete working"; the
  // third entry is the restart's own start.
  if (c.restartMeanwhile) {
    step->DoNeedInteraction();
    step->StartInteraction();
  }
  Advance(1.0);
  EXPECT_EQ(journal, c.reactions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelperReactionTest,
    ::testing::Values(
        ReactionCase{"NoneNeverReacts", Mode::None, false, 0.0f, false, {}},
        ReactionCase{"BothFlagsReactTwice", Mode(3), false, 0.0f, false, {"start idle", "complete idle"}},
        ReactionCase{"OnlyCompletion", Mode::OnComplete, false, 0.0f, false, {"complete idle"}},
        // The step is not yet working when it raises its start, nor any more when it completes.
        ReactionCase{"LocalContextWithoutDelayNeverReacts", Mode(3), true, 0.0f, false, {}},
        ReactionCase{"LocalContextWithDelayNeedsTheStepWorkingAgain", Mode(3), true, 0.5f, true,
                     {"start working", "complete working", "start working"}},
        ReactionCase{"DelayedReactionComesAfterTheStepEnded", Mode::OnStart, false, 0.5f, false, {"start idle"}}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) { return std::string(info.param.name); });

TEST_F(SideHelperTest, DelayRunsOnRealTime) {
  Ptr<InteractionBehaviorBase> step;
  WithHelper<RecordingHelper>(step, Mode::OnStart, nullptr, [&](RecordingHelper& h) {
    h.journal = &journal;
    h.delay = 0.5f;
  });
  // At scale 0 game time stands still, so a delay counted in it would not run out and the journal
  // would stay empty. The scale is set globally, hence it goes back to 1 before the test ends.
  Engine::Time::SetTimeScale(0.0f);
  step->DoNeedInteraction();
  Advance(1.0);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"start idle"});
}

// ---- bars

TEST_F(SideHelperTest, MessageBarsShowOnStartAndHideOnCompletion) {
  auto barGo = GameObject::Create("Bar");
  auto content = GameObject::Create("Content");
  content->transform()->SetParent(barGo->transform(), false);
  content->SetActive(false);
  auto bar = barGo->AddComponent<::MessageBar>();
  bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
  Ptr<InteractionBehaviorBase> step;
  WithHelper<HelperShowMessageBarInteractionBehavior>(step, Mode::OnStart, nullptr,
                                                      [&](auto& h) { h.messageBar = bar; });
  // The second helper joins an object that is already live, so the object is switched off again
  // until the mode and the bar are set, the same order that WithHelper keeps.
  step->gameObject()->SetActive(false);
  step->gameObject()->AddComponent<HelperHideMessageBarInteractionBehavior>();
  auto hide = step->gameObject()->GetComponent<HelperHideMessageBarInteractionBehavior>();
  hide->helperMode = Mode::OnComplete;
  // No time is advanced between the completion and the check, so the bar has to be gone at once
  // rather than after a gradual hiding.
  hide->hideImmediately = true;
  hide->messageBar = bar;
  step->gameObject()->SetActive(true);
  step->DoNeedInteraction();
  EXPECT_TRUE(bar->IsShown());
  step->CompleteInteraction();
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(SideHelperTest, ProgressBarTakenFromTheServedCustomer) {
  auto desk = TestSupport::BuildPlace<InteractablePlace>({.name = "Desk", .slots = 1});
  auto customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -0.5f));
  auto bar = TestSupport::BuildBar({.name = "CustomerBar", .parent = customer->transform()});
  customer->gameObject()->AddComponent<Core::Characters::Actors::Helpers::ItemActorHelper>()->progressBar = bar;
  TestSupport::SendTo(*customer, desk.slots[0].get());
  Step(2);
  // A fatal check, because the helpers below are given no bar. They have to find it through the
  // customer now at the desk, and the step's place under the desk's root is its link to that
  // customer.
  ASSERT_EQ(customer.get(), desk.place->CurrentActor());

  Ptr<InteractionBehaviorBase> step;
  WithHelper<HelperShowProgressBarInteractionBehavior>(step, Mode::OnStart, desk.root->transform(),
                                                       [](auto& h) { h.getProgressBarFrom = ProgressBarGetter::Actor; });
  step->gameObject()->SetActive(false);
  auto hide = step->gameObject()->AddComponent<HelperHideProgressBarInteractionBehavior>();
  hide->helperMode = Mode::OnComplete;
  hide->getProgressBarFrom = ProgressBarGetter::Actor;
  hide->hideImmediately = true;
  step->gameObject()->SetActive(true);
  step->DoNeedInteraction();
  EXPECT_TRUE(bar->content->gameObject()->activeSelf());
  step->CompleteInteraction();
  EXPECT_FALSE(bar->content->gameObject()->activeSelf());
}

// ---- transistor trigger

TEST_F(SideHelperTest, TransistorTriggerSetsTheGateOnEveryEntryAndExit) {
  auto area = GameObject::Create("Area")->AddComponent<Core::Interactions::InteractableArea>();
  Ptr<Transistor_InteractionBehavior> gate;
  // The mode is None because this helper follows the area's enter and exit events, not the start
  // and completion of its step.
  auto trigger = WithHelper<HelperTransistorTriggerInteractionBehavior>(gate, Mode::None, nullptr, [&](auto& h) {
    h.triggerArea = area;
    // The second value tells whether the change raises OnChanged. With true on entry and false on
    // exit, one full pass through the area leaves a single true in the list of changes.
    h.settings.EnterResponse = {HelperTransistorTriggerInteractionBehavior::TriggerResponse::State::Active, true};
    h.settings.ExitResponse = {HelperTransistorTriggerInteractionBehavior::TriggerResponse::State::Inactive, false};
  });
  std::vector<bool> changed;
  gate->OnChanged.Add([&](bool state) { changed.push_back(state); });
  int completions = 0;
  gate->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { ++completions; });
  gate->DoNeedInteraction();
  area->OnEnterArea.Invoke(nullptr);
  EXPECT_TRUE(gate->IsActive());
  EXPECT_EQ(completions, 1) << "the waiting step completes at the entry";
  area->OnExitArea.Invoke(nullptr);
  EXPECT_FALSE(gate->IsActive());
  EXPECT_EQ(changed, std::vector<bool>{true}) << "the exit response raises no event";

  // The setting is read when the area event arrives, so a change on the live trigger takes effect
  // at once. The exit has left the gate inactive, and this entry, which would otherwise activate
  // it, leaves it so.
  trigger->settings.IgnoreEnter = true;
  area->OnEnterArea.Invoke(nullptr);
  EXPECT_FALSE(gate->IsActive());
  Engine::Object::DestroyImmediate(trigger.get());
  area->OnExitArea.Invoke(nullptr);
  area->OnEnterArea.Invoke(nullptr);
  EXPECT_FALSE(gate->IsActive());
}

// ---- visitor leave

class VipLeaveTest : public SideHelperTest {
 protected:
  void SetUp() override {
    SideHelperTest::SetUp();
    desk = TestSupport::BuildPlace<InteractablePlace>({.name = "Desk", .at = Vector3(0, 0, 0), .slots = 1});
    // The usual place and the pool lie five units to either side of the desk, and only the usual
    // one is among the desk's next places. The slot a customer reaches thus tells which way he was
    // sent.
    usual = TestSupport::BuildPlace<InteractablePlace>({.name = "Usual", .at = Vector3(5, 0, 0), .slots = 1, .areaAndPile = false});
    pool = TestSupport::BuildPlace<InteractablePlace>({.name = "Pool", .at = Vector3(-5, 0, 0), .slots = 1, .areaAndPile = false});
    desk.place->nextPlaces = {usual.place};
  }
  // The two steps let the customer take the desk's slot before he is returned. The wrapper is the
  // only difference between a VIP and an ordinary customer here.
  Ptr<Actor> Arrive(bool vip) {
    auto customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -0.5f));
    if (vip) customer->gameObject()->AddComponent<Core::Characters::Actors::VIPActorWrapper>();
    TestSupport::SendTo(*customer, desk.slots[0].get());
    Step(2);
    return customer;
  }
  // The helper knows only the pool, while the desk leads to the usual place. It reacts to the
  // start, so DoNeedInteraction on the returned step is enough to trigger the redirection.
  Ptr<ActorLeave_InteractionBehavior> Leave() {
    Ptr<ActorLeave_InteractionBehavior> leave;
    WithHelper<HelperVIPLeaveInteractionBehavior>(leave, Mode::OnStart, desk.root->transform(),
                                                  [this](auto& h) { h.nextPlaces = {pool.place}; });
    leave->OnValidate();
    return leave;
  }
  TestSupport::PlaceParts desk, usual, pool;
};

TEST_F(VipLeaveTest, AVipIsSentToAFreeSlotOfItsOwnPlaces) {
  auto vip = Arrive(true);
  Leave()->DoNeedInteraction();
  EXPECT_TRUE(RunUntil([&] { return pool.slots[0]->Actor() == vip.get(); }, 2.0));
}

TEST_F(VipLeaveTest, WithoutAFreeSlotOrForAnOrdinaryCustomerTheUsualWayStands) {
  // The pool has one slot, so this single reservation leaves none free. It has to stand before the
  // leave step starts, as the helper picks the slot then.
  pool.slots[0]->Reserve(TestSupport::NewCustomer("Other", Vector3(-5, 0, 2)).get());
  auto vip = Arrive(true);
  Leave()->DoNeedInteraction();
  EXPECT_TRUE(RunUntil([&] { return usual.slots[0]->Actor() == vip.get(); }, 2.0));
}

TEST_F(VipLeaveTest, AnOrdinaryCustomerLeavesTheUsualWay) {
  auto customer = Arrive(false);
  // The pool's slot is free in this test and the helper is set up as for a VIP, so only the
  // missing wrapper can account for the usual way.
  Leave()->DoNeedInteraction();
  EXPECT_TRUE(RunUntil([&] { return usual.slots[0]->Actor() == customer.get(); }, 2.0));
}

}  // namespace
