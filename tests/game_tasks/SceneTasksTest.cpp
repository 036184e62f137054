/*
 * Checks the task steps that work on scene objects: switching objects, showing, hiding and locking
 * spend areas, topping up money, waiting for interactions, skipping them and setting reservation
 * flags. A test builds its scene objects, optionally saves ids of finished steps, then creates the
 * controller, adds the steps and runs the list. Steps complete synchronously, so a completion
 * starts the following step inside the same call, and several expectations here depend on that
 * nesting. A plain step Next at the end of most lists shows whether the list got through, and
 * subscriber counts show whether a wait has released what it listened to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TaskKit.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/SkipInteractionBehaviourTasks.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitInteractionBehaviorCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/SceneObject_Task/SceneObjectsTasks.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/TaskSystem/Tasks/VIP_Task/VIPReserveTasks.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Businesses::SpendArea;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::TaskSystem::Tasks::VIP_Task::DisableVIPReserveTask;
using Core::TaskSystem::Tasks::VIP_Task::EnableVIPReserveTask;
using Infrastructure::Currencies::CurrencyType;
using Strings = std::vector<std::string>;
using CheckType = WaitInteractionBehaviorCompleteTask::CheckType;

// Notes at its start whether the areas it looks at are shown, then completes.
class ProbeTask : public Core::TaskSystem::BasicTask {
 public:
  // Filled in by the test before the run. The answers land in shownAtStart in the same order, one
  // per area, and since they are appended, a size of 1 also proves that the probe started exactly
  // once.
  std::vector<Engine::Ptr<SpendArea>> areas;
  std::vector<bool> shownAtStart;
  void StartTask() override {
    for (const auto& area : areas) shownAtStart.push_back(area->IsShowed());
    RaiseComplete();
  }
};

// The least a component needs to count as a reservable place. There is no real place behind it,
// hence the null; the tests look only at the VIP flag, which comes from the base.
class ReservablePlace : public Engine::Behaviour, public ReservableBase {
 public:
  Core::Interactable::InteractablePlace* ReservedPlace() override { return nullptr; }
  bool IsActive() const override { return isActiveAndEnabled(); }
  void SetReserved() override { isReserved = true; }
  void SetNotReserved() override { isReserved = false; }
};

class SceneTasksTest : public TaskKit::TaskTest {
 protected:
  void StartServices() override {
    TaskTest::StartServices();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    locator->Register(currency.get());
  }
  void StopServices() override {
    // The locator was handed a raw pointer to the store, so the store is released only after the
    // base has finished its teardown.
    TaskTest::StopServices();
    currency.reset();
  }
  // A shown area priced at `cost`, paid in full when `paid`.
  static Engine::Ptr<SpendArea> Area(const std::string& name, uint64_t cost = 300, bool paid = false,
                                     CurrencyType type = CurrencyType::BlueMoney) {
    auto area = Engine::GameObject::Create(name)->AddComponent<SpendArea>();
    area->cost = {type, cost};
    // Paid means two things in the save data: the area is no longer enabled and the spent value
    // equals the cost. Both are set before the area is shown, so showing it already finds the
    // final state.
    area->saveData.isEnabled = !paid;
    area->saveData.spentValue = paid ? cost : 0;
    area->ShowImmediately();
    return area;
  }
  // Stores the given ids as finished steps under the name that Listed in the player kit also uses.
  // The tests call it after FreshStart and before NewController, so the save is there when the
  // list starts.
  void Resume(const Strings& ids) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{ids});
  }
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }
  // A new player starts with some money of its own.
  void SetMoney(uint64_t value) {
    // Taking away exactly the current balance leaves zero whatever the store began with; for a
    // value of 0 the add is skipped.
    currency->Remove(CurrencyType::BlueMoney, currency->GetValue(CurrencyType::BlueMoney), "test");
    if (value) currency->Add(CurrencyType::BlueMoney, value, "test");
  }

  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
};

TEST_F(SceneTasksTest, ObjectsAreSwitchedAtStartAndAgainOnAResumedList) {
  for (auto [hide, resumed] : {std::tuple{true, false}, {true, true}, {false, false}, {false, true}}) {
    SCOPED_TRACE(std::string(hide ? "hide" : "show") + (resumed ? " replayed" : ""));
    FreshStart();
    if (resumed) Resume({"step"});
    Engine::Ptr<Engine::GameObject> a = Engine::GameObject::Create("A"), b = Engine::GameObject::Create("B");
    // Both objects begin in the opposite state to the one expected, so a step that did nothing
    // would fail. The hide list also carries a null between the two, and B behind it still has to
    // be switched.
    for (auto& o : {a, b}) o->SetActive(!hide);
    NewController();
    if (hide)
      AddTask<HideObjectsTask>("Step", "step")->objectsToHide = {a, nullptr, b};
    else
      AddTask<ShowObjectsTask>("Step", "step")->objectsToShow = {a, b};
    AddTask("Next", "next");
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(a->activeSelf(), !hide);
    EXPECT_EQ(b->activeSelf(), !hide);
  }
}

TEST_F(SceneTasksTest, AHideActsWhenItsCompletionReturnsAndAShowRightAfterCompletion) {
  struct Case {
    const char* name;
    Strings steps;  // Hide, Show, Probe: each over the one area
    bool probeSaw;  // what Probe saw at its start
    bool shownAtEnd;
  };
  // Hide raises its completion first and hides only when that call returns. With Hide, Show, Probe
  // the completion runs Show on an area that is still visible, then Probe, which notes true; only
  // then does control come back to Hide, which hides the area, so it ends hidden although Show
  // stands later in the list. Show acts before the next step starts, so in Show, Probe the probe
  // already sees the area.
  const Case cases[] = {
      {"a hide lets the following steps run first", {"Hide", "Probe"}, true, false},
      {"a hide followed by a show leaves it hidden", {"Hide", "Show", "Probe"}, true, false},
      {"a show before the next step starts", {"Show", "Probe"}, true, true},
      {"a show then a hide", {"Show", "Hide", "Probe"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto area = Area("A");
    // Areas are created visible, so a list that opens with Show needs its area hidden first, or
    // the step would have nothing to change.
    if (c.steps[0] == "Show") area->HideImmediately();
    NewController();
    Engine::Ptr<ProbeTask> probe;
    for (const std::string& step : c.steps) {
      if (step == "Hide") AddTask<HideSpendAreaTask>(step, step)->spendAreas = {area};
      if (step == "Show") AddTask<ShowSpendAreaTask>(step, step)->spendAreas = {area};
      if (step == "Probe") (probe = AddTask<ProbeTask>(step, step))->areas = {area};
    }
    Run();
    // Guards the index below: had the probe never started, there would be no element 0 to read.
    ASSERT_EQ(probe->shownAtStart.size(), 1u);
    EXPECT_EQ(probe->shownAtStart[0], c.probeSaw);
    EXPECT_EQ(area->IsShowed(), c.shownAtEnd);
    EXPECT_EQ(area->gameObject()->activeSelf(), c.shownAtEnd);
    EXPECT_TRUE(controller->IsAllTasksCompleted());
  }
}

TEST_F(SceneTasksTest, AShowWalksTheAreasUpToTheFirstPaidOneAndClearsTheirLock) {
  struct Case {
    const char* name;
    std::vector<bool> paid;
    bool immediately, resumed;
    std::vector<bool> shown;
    float scaleOfFirst;  // 0 while the spawn animation begins
  };
  // The walk stops at the first paid area and does not merely step over it. For A, paid B, C only
  // A is shown, and C stays hidden and locked although it is unpaid. When A itself is paid,
  // nothing is shown at all.
  const Case cases[] = {
      {"A, paid B, C", {false, true, false}, false, false, {true, false, false}, 0.0f},
      {"paid A, B", {true, false}, false, false, {false, false}, 1.0f},
      {"all unpaid, at once", {false, false}, true, false, {true, true}, 1.0f},
      {"replayed without the animation", {false, true, false}, false, true, {true, false, false}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.resumed) Resume({"show"});
    SpendAreaList areas;
    for (size_t i = 0; i < c.paid.size(); ++i) {
      auto area = Area(std::string(1, static_cast<char>('A' + i)), 300, c.paid[i]);
      area->HideImmediately();
      // Each area starts hidden and locked, so an area the walk never reaches can be told from one
      // it has shown: the first keeps its lock, the second loses it.
      area->SetIsForceDisabled(true);
      areas.push_back(area);
    }
    NewController();
    auto show = AddTask<ShowSpendAreaTask>("Show", "show");
    show->spendAreas = areas;
    // The null goes in behind the first area, which needs at least one entry; the cases have two
    // or more. OnValidate then has to bring the list back to its former length before the run.
    show->spendAreas.insert(show->spendAreas.begin() + 1, nullptr);
    show->showImmediately = c.immediately;
    show->OnValidate();
    EXPECT_EQ(show->spendAreas.size(), areas.size()) << "validation drops the empty entry";
    Run();
    for (size_t i = 0; i < areas.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(areas[i]->IsShowed(), c.shown[i]);
      EXPECT_EQ(areas[i]->IsForceDisabled(), !c.shown[i]);
    }
    // Read right after the run with no further frame, so an animated show is still at scale 0.
    // With showImmediately or on a replay the area is at full size at once, and a paid first area
    // was never touched and keeps its 1.
    EXPECT_FLOAT_EQ(areas[0]->transform()->localScale().x, c.scaleOfFirst);
  }
}

TEST_F(SceneTasksTest, AHideLocksItsAreasWhenAskedAndAForceDisableStepSetsTheLock) {
  // The pairs are force and resumed. With force on a fresh run, UnlockB clears the lock of B
  // inside the hide's completion, then the hide resumes and locks both areas, so B ends locked. On
  // a replay the hide is applied first and the unlock second, so B ends unlocked while A stays
  // locked. Without force neither area is locked.
  for (auto [force, resumed] : {std::tuple{true, false}, {false, false}, {true, true}}) {
    SCOPED_TRACE(std::to_string(force) + std::to_string(resumed));
    FreshStart();
    if (resumed) Resume({"hide", "unlock_b"});
    auto a = Area("A"), b = Area("B");
    NewController();
    auto hide = AddTask<HideSpendAreaTask>("Hide", "hide");
    hide->spendAreas = {a, b};
    hide->isForceDisabled = force;
    // Only the area is set here; the step's own flag keeps its default, which the replayed case
    // shows to mean unlocked.
    auto unlock = AddTask<SpendAreaForceDisableTask>("UnlockB", "unlock_b");
    unlock->spendArea = b;
    AddTask("Next", "next");
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_FALSE(a->IsShowed());
    EXPECT_FALSE(b->IsShowed());
    EXPECT_EQ(a->IsForceDisabled(), force);
    // The hide comes after the unlock step when both run now; a replay keeps the list order.
    EXPECT_EQ(b->IsForceDisabled(), force && !resumed);
  }
}

TEST_F(SceneTasksTest, APaidAreaWaitEndsAtOnceOrOnEitherCompletionEvent) {
  struct Case {
    const char* name;
    bool paid;
    int event;  // 0 none, 1 the area's completion, 2 the scene event of a start already paid
    bool completes;
  };
  const Case cases[] = {
      {"paid before the start", true, 0, true},
      {"paid while waiting", false, 1, true},
      {"started up already paid", false, 2, true},
      {"still unpaid", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto area = Area("A", 300, c.paid);
    NewController();
    AddTask<WaitSpendAreaCompleteTask>("Wait", "wait")->spendArea = area;
    AddTask("Next", "next");
    Run();
    // Both ways to complete are tried from the same unpaid area. The second raises the scene event
    // by itself and leaves the area's saved values unpaid, so the wait has to accept the event
    // without looking at the payment again.
    if (c.event == 1) area->CompleteImmediately();
    if (c.event == 2) area->onCompleteImmediately.Invoke();
    EXPECT_EQ(NextStarted(), c.completes);
    // The wait subscribes to both events together and gives up both together: completing through
    // one must not leave the other behind. For an area paid before the start both counts are 0 as
    // well.
    const size_t listening = c.completes ? 0u : 1u;
    EXPECT_EQ(area->OnComplete.Count(), listening);
    EXPECT_EQ(area->onCompleteImmediately.Count(), listening);
    if (c.completes) continue;
    Engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_EQ(area->OnComplete.Count() + area->onCompleteImmediately.Count(), 0u) << "the destroyed list lets go";
  }
}

TEST_F(SceneTasksTest, TheTopUpAddsWhatTheAreasCostBeyondTheBalanceInTheFirstAreasCurrency) {
  struct Case {
    const char* name;
    uint64_t balance;
    CurrencyType secondType;
    uint64_t added;
  };
  // The areas cost 300 + 500 = 800. A balance of 200 is therefore short by 600, while 800 and 900
  // need nothing and must not even raise an event. In the last case the 500 is priced in gems, but
  // the sum is still 800 and the whole 600 arrives as BlueMoney, the currency of area A.
  const Case cases[] = {
      {"short by 600", 200, CurrencyType::BlueMoney, 600},
      {"more than enough", 900, CurrencyType::BlueMoney, 0},
      {"exactly enough", 800, CurrencyType::BlueMoney, 0},
      {"the second area priced in gems counts in money", 200, CurrencyType::Gem, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    SetMoney(c.balance);
    std::vector<std::tuple<CurrencyType, uint64_t, std::string>> added;
    // Subscribed after SetMoney, so the money added while preparing the case is not recorded and
    // the list holds only what the step adds.
    currency->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t value, const std::string& place) { added.emplace_back(type, value, place); });
    NewController();
    AddTask<AddMoneyToPurchaseAreaTask>("TopUp", "top_up")->spendAreas = {Area("A", 300), Area("B", 500, false, c.secondType)};
    AddTask("Next", "next");
    Run();
    EXPECT_TRUE(NextStarted());
    if (c.added) {
      ASSERT_EQ(added.size(), 1u);
      EXPECT_EQ(added[0], std::make_tuple(CurrencyType::BlueMoney, c.added, std::string("currency_income_tutorial")));
    } else {
      EXPECT_TRUE(added.empty());
    }
    // The larger of the two is right for all cases: a short balance is raised to exactly 800, and
    // a higher one such as 900 is left alone.
    EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), std::max<uint64_t>(c.balance, 800));
    EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 0u);
  }
}

TEST_F(SceneTasksTest, ATopUpWithoutAreasAddsNothingAndLetsTheListGoOn) {
  // With an empty list there is no first area to take a currency from, so the step has to finish
  // without touching the store; starting from zero makes any addition visible.
  SetMoney(0);
  NewController();
  AddTask<AddMoneyToPurchaseAreaTask>("TopUp", "top_up");
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 0u);
}

TEST_F(SceneTasksTest, TheCompletionWaitCountsEachStepOnceFromWakeUpOrFromItsStart) {
  struct Case {
    const char* name;
    bool group;
    CheckType check;
    std::vector<int> before, after;  // steps completing while an earlier list step runs, then after the start
    bool atStart, atEnd;
  };
  // A group of three needs three different steps: in 0, 0, 1, 2 the second 0 is ignored and 2
  // completes the wait, while 0, 1, 1 stays at two. In before-start mode the wait already listens
  // while First runs, so 0 and 1 heard early and 2 heard later add up to three. The last case
  // completes no step at all: its group list is empty, and that alone satisfies the before-start
  // check.
  const Case cases[] = {
      {"group: the third distinct completion", true, CheckType::CheckAfterTaskStart, {}, {0, 0, 1, 2}, false, true},
      {"group: a repeat does not count", true, CheckType::CheckAfterTaskStart, {}, {0, 1, 1}, false, false},
      {"group after start: earlier completions are not heard", true, CheckType::CheckAfterTaskStart, {0, 1, 2}, {0, 1}, false, false},
      {"group before start, all done before", true, CheckType::CheckBeforeTaskStart, {2, 0, 1}, {}, true, true},
      {"group before start, one missing", true, CheckType::CheckBeforeTaskStart, {0, 1}, {2}, false, true},
      {"single step after start", false, CheckType::CheckAfterTaskStart, {}, {0}, false, true},
      {"single step, before start, no group listed", false, CheckType::CheckBeforeTaskStart, {}, {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    std::vector<Engine::Ptr<InteractionBehaviorBase>> steps;
    for (int i = 0; i < 3; ++i) steps.push_back(Engine::GameObject::Create("Worker" + std::to_string(i))->AddComponent<InteractionBehaviorBase>());
    NewController();
    // This plain step holds the list open, so completions can be raised while Wait is awake but
    // not yet started. Wait starts inside the call to Finish.
    auto first = AddTask("First", "first");
    auto wait = AddTask<WaitInteractionBehaviorCompleteTask>("Wait", "wait");
    wait->isGroupMode = c.group;
    wait->checkType = c.check;
    if (c.group)
      wait->interactionBehaviors = steps;
    else
      wait->interactionBehavior = steps[0];
    AddTask("Next", "next");
    Run();
    for (int i : c.before) steps[static_cast<size_t>(i)]->CompleteInteraction();
    first->Finish();
    EXPECT_EQ(NextStarted(), c.atStart);
    for (int i : c.after) steps[static_cast<size_t>(i)]->CompleteInteraction();
    EXPECT_EQ(NextStarted(), c.atEnd);
    // An open group wait keeps all three subscriptions, including those to steps it has already
    // counted, and drops them together once it completes. After 0, 1, 1 the sum is therefore still
    // 3, not 1.
    size_t listening = 0;
    for (const auto& step : steps) listening += step->OnCompleteInteraction.Count();
    EXPECT_EQ(listening, c.atEnd ? 0u : (c.group ? 3u : 1u));
  }
}

TEST_F(SceneTasksTest, ACompletionWaitLetsGoOfItsStepsWhenReplayedOrDestroyed) {
  struct Case {
    const char* name;
    CheckType check;
    bool resumed;
  };
  // In before-start mode the subscription is made at wake-up, which happens on a resumed list too.
  // A replayed wait never starts normally, so the replay itself has to remove the subscription; in
  // the other two cases destroying the list does it.
  const Case cases[] = {
      {"before-start mode replayed", CheckType::CheckBeforeTaskStart, true},
      {"before-start mode destroyed while waiting", CheckType::CheckBeforeTaskStart, false},
      {"after-start mode destroyed while waiting", CheckType::CheckAfterTaskStart, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.resumed) Resume({"wait"});
    auto worker = Engine::GameObject::Create("Worker")->AddComponent<InteractionBehaviorBase>();
    NewController();
    auto wait = AddTask<WaitInteractionBehaviorCompleteTask>("Wait", "wait");
    wait->isGroupMode = true;
    wait->checkType = c.check;
    wait->interactionBehaviors = {worker};
    AddTask("Next", "next");
    Run();
    EXPECT_EQ(NextStarted(), c.resumed);
    if (!c.resumed) {
      // Shows that the wait really was listening before the list is destroyed; without this, the
      // final count of 0 would prove nothing.
      EXPECT_EQ(worker->OnCompleteInteraction.Count(), 1u);
      Engine::Object::Destroy(controller->gameObject());
      Step();
    }
    EXPECT_EQ(worker->OnCompleteInteraction.Count(), 0u);
  }
}

TEST_F(SceneTasksTest, SkippingFinishesTheListedStepsOnlyWhileATargetWaitsAndAnnouncesTheFirst) {
  struct Case {
    const char* name;
    bool targetActive;
    bool firstDone;  // the first listed step was complete already
    Strings raised;   // completion events, in order
    std::vector<bool> complete;
  };
  // With a waiting target all three steps end up complete, but only one event is raised, by the
  // first step that was still open. Normally that is S0; when S0 was done beforehand it is S1.
  // Without a waiting target nothing changes, yet the skip step still completes and Next starts.
  const Case cases[] = {
      {"no target waiting", false, false, {}, {false, false, false}},
      {"a target waiting", true, false, {"S0"}, {true, true, true}},
      // A step already done is passed over: the announced one is the first still open.
      {"a target waiting, the first listed already done", true, true, {"S1"}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto target = Engine::GameObject::Create("Target")->AddComponent<InteractionBehaviorBase>();
    if (c.targetActive) target->DoNeedInteraction();
    std::vector<Engine::Ptr<InteractionBehaviorBase>> steps;
    Strings raised;
    for (int i = 0; i < 3; ++i) {
      auto step = Engine::GameObject::Create("S" + std::to_string(i))->AddComponent<InteractionBehaviorBase>();
      step->OnCompleteInteraction.Add([&raised](InteractionBehaviorBase* b) { raised.push_back(b->gameObject()->name()); });
      steps.push_back(step);
    }
    // This completion raises no event, although the recorder is already attached: the case expects
    // S1 as the only entry.
    if (c.firstDone) steps[0]->QuiteCompleteInteraction();
    NewController();
    auto skip = AddTask<SkipInteractionBehaviourTasks>("Skip", "skip");
    // A null and an idle behavior stand before the real target, so the search has to pass over
    // both, and one waiting target is enough. The list to complete also opens with a null, which
    // must not be taken for the first open step.
    skip->targetInteractionBehaviors = {nullptr, Engine::GameObject::Create("Idle")->AddComponent<InteractionBehaviorBase>(), target};
    skip->_interactionBehaviorsToComplete = {nullptr, steps[0], steps[1], steps[2]};
    AddTask("Next", "next");
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(raised, c.raised);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]->IsComplete(), c.complete[i]) << i;
  }
}

TEST_F(SceneTasksTest, ReservationFlagsFollowTheStepsAndAResumedListReplaysThemInOrder) {
  for (bool resumed : {false, true}) {
    SCOPED_TRACE(resumed ? "replayed" : "run now");
    FreshStart();
    // The id "first" is left out of the save, yet Next is expected to start without First being
    // finished: on a resumed list the unsaved step between two saved ones does not hold things up.
    if (resumed) Resume({"disable", "enable"});
    auto p1 = Engine::GameObject::Create("P1")->AddComponent<ReservablePlace>();
    auto p2 = Engine::GameObject::Create("P2")->AddComponent<ReservablePlace>();
    auto bare = Engine::GameObject::Create("Bare");
    NewController();
    auto disable = AddTask<DisableVIPReserveTask>("Disable", "disable");
    // The object without a reservable component and the null are removed by OnValidate, which
    // leaves P1 and P2.
    disable->reservablePlaces = {p1->gameObject(), bare, nullptr, p2->gameObject()};
    disable->OnValidate();
    EXPECT_EQ(disable->reservablePlaces.size(), 2u) << "objects without a reservable place are dropped";
    auto first = AddTask("First", "first");
    AddTask<EnableVIPReserveTask>("Enable", "enable")->reservablePlaces = {p2->gameObject()};
    AddTask("Next", "next");
    Run();
    // On a fresh run First stops the list between the two steps, the only moment at which both
    // flags are set. Finishing it lets Enable clear the flag of P2.
    if (!resumed) {
      IReservable& one = *p1;
      IReservable& two = *p2;
      EXPECT_TRUE(one.DisableVipReserve());
      EXPECT_TRUE(two.DisableVipReserve());
      first->Finish();
    }
    EXPECT_TRUE(NextStarted());
    // The end state is the same on both paths: P1 was only ever disabled, and P2 was disabled and
    // then enabled. Replaying the two steps in the reverse order would leave P2 disabled.
    EXPECT_TRUE(static_cast<IReservable&>(*p1).DisableVipReserve());
    EXPECT_FALSE(static_cast<IReservable&>(*p2).DisableVipReserve());
  }
}

}  // namespace
