/*
 * Puts the wait steps for time, arrival, chain end, location load and stuff upgrades into a task
 * list and checks the moment at which the list moves on. A test usually sets the step's fields
 * between Listed and Run, since the step reads them once the list starts, then drives the clock or
 * raises an event and asks NextStarted whether the following step began. The subscriber counts on
 * those events matter as much as the progress: a wait that has completed, or whose list was
 * destroyed, must leave no handler behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerTasksKit.h"
#include "engine/core/Time.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/WaitActorArrivedTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeStartTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/WaitChainTaskCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/WaitTimeTask.h"
#include "game/Core/TaskSystem/Tasks/Location_Task/WaitLocationLoadTriggerTask.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Strings = std::vector<std::string>;
using TaskKit::ScriptedTask;

class WorldWaitTasksTest : public TaskKit::PlayerTaskTest {
 protected:
  void SetUp() override {
    PlayerTaskTest::SetUp();
    // The static pointer refers to a member of this fixture, so it is published for one test and
    // nulled in TearDown before the member dies. It is set once the base set-up is done and
    // withdrawn before the base tear-down begins.
    Infrastructure::Services::UserExperienceData::Instance = &ux;
  }
  void TearDown() override {
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    PlayerTaskTest::TearDown();
  }
  // Runs a step after the destroy call, so that the list's teardown is over before the caller
  // counts subscribers or reads the journal.
  void DestroyList() {
    Engine::Object::Destroy(controller->gameObject());
    Step();
  }
  // A piece with levels 1 and 2, built at `level`.
  Engine::Ptr<Core::UpgradableStuff> Stuff(int level) {
    auto stuff = Engine::GameObject::Create("Stuff")->AddComponent<Core::UpgradableStuff>();
    stuff->uniqueID = "stuff";
    stuff->levelController = Engine::GameObject::Create("Levels")->AddComponent<Core::Stars::PlayerLevelController>();
    for (int n : {1, 2}) {
      auto u = std::make_shared<Core::StuffUpgrade>();
      u->level = n;
      u->settings = {{StyleType::Style_1, 10, 0, nullptr}};
      stuff->upgrades.push_back(u);
    }
    // The level controller and both upgrades are in place before Init and ManualStart run; an
    // upgrade added later would miss that set-up.
    stuff->Init();
    stuff->ManualStart();
    // One pass is a whole upgrade, started and completed, so level 0 makes no pass and level 1
    // makes one. Callers build the piece before Run, so these early events cannot reach the step
    // under test.
    for (int n = 0; n < level; ++n) {
      stuff->StartUpgrade();
      stuff->CompleteUpgrade(StyleType::Style_1);
    }
    return stuff;
  }

  Infrastructure::Services::UserExperienceData ux;
};

TEST_F(WorldWaitTasksTest, ATimeWaitCompletesFromItsDelayedCallOnlyAndFollowsTheGameClock) {
  struct Case {
    float seconds;
    float timeScale;
    double advance;
    bool completes;
  };
  // A wait of 0 s still needs frames to pass and gets two at 60 per second. A wait of 1 s is
  // probed on both sides of its end, at 0.9 and 1.05. With the time scale at 0 even 2 s of advance
  // leave it waiting, which shows that it counts game time and not real time.
  for (const Case& c : {Case{0.0f, 1.0f, 2.0 / 60.0, true}, Case{1.0f, 1.0f, 0.9, false}, Case{1.0f, 1.0f, 1.05, true},
                        Case{1.0f, 0.0f, 2.0, false}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at scale " + std::to_string(c.timeScale));
    FreshStart();
    Engine::Time::SetTimeScale(c.timeScale);
    Listed<WaitTimeTask>()->timeInSeconds = c.seconds;
    Run();
    EXPECT_FALSE(NextStarted()) << "never inside its start";
    Advance(c.advance);
    EXPECT_EQ(NextStarted(), c.completes);
    // The time scale is global, so it goes back to 1 before the next case and before the
    // destroyed-list part below.
    Engine::Time::SetTimeScale(1.0f);
  }
  // Destroyed before it fires, the call never runs.
  FreshStart();
  Listed<WaitTimeTask>()->timeInSeconds = 0.5f;
  Run();
  DestroyList();
  // Drops what starting the list wrote, so an entry found after the next second, well past the 0.5
  // s delay, could come only from activity after the list was destroyed.
  journal.clear();
  Advance(1.0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(WorldWaitTasksTest, AnArrivalWaitTakesACustomerAtTheSlotOnlyWithinTheCheckDistance) {
  struct Case {
    bool check;
    float distance;
    bool atStart;
  };
  // The accepted distance lies between the two checked values: 0.05 passes at start and 0.2 does
  // not. The third customer stands exactly at the slot, yet is ignored because the check is off.
  for (const Case& c : {Case{true, 0.05f, true}, Case{true, 0.2f, false}, Case{false, 0.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.check) + " at " + std::to_string(c.distance));
    FreshStart();
    auto slot = Engine::GameObject::Create("Slot")->AddComponent<Core::Interactions::ActorSlot>();
    auto customer = Engine::GameObject::Create("Customer")->AddComponent<Core::Characters::Actors::Actor>();
    customer->transform()->SetPosition(Engine::Vector3(c.distance, 0.0f, 0.0f));
    // Placing the customer in the slot directly raises no OnActorEnter, so completion during Run
    // can come only from the step's own look at the slot.
    slot->actor = customer;
    auto step = Listed<WaitActorArrivedTask>();
    step->targetActorSlot = slot;
    step->checkActorOnStart = c.check;
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    // In the first case the step is already done and this event changes nothing; in the other two
    // it is what completes the wait. Either way no handler may remain.
    slot->OnActorEnter.Invoke(customer.get());
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(slot->OnActorEnter.Count(), 0u);
  }
  // Here the list goes away while the step is still waiting for an actor, so the subscription must
  // be released by destruction and not by completion.
  FreshStart();
  auto slot = Engine::GameObject::Create("Slot")->AddComponent<Core::Interactions::ActorSlot>();
  Listed<WaitActorArrivedTask>()->targetActorSlot = slot;
  Run();
  DestroyList();
  EXPECT_EQ(slot->OnActorEnter.Count(), 0u);
}

// The chain lets its list go on at once (skip-complete) and announces its end later; the wait
// counts that end whether it comes before or after the wait's own start.
TEST_F(WorldWaitTasksTest, AChainWaitCountsTheChainsEndBeforeOrAfterItsStart) {
  for (bool endFirst : {true, false}) {
    SCOPED_TRACE(endFirst ? "end before the start" : "end after the start");
    FreshStart();
    NewController();
    auto chain = AddTask<ChainTask>("Chain", "chain");
    chain->skipComplete = true;
    // The nested task belongs to the chain and not to the outer list, so finishing it ends the
    // chain while the outer list may stand at another step.
    auto nested = NewTask("N1");
    chain->tasks.emplace_back(nested);
    auto between = AddTask("Between", "between");
    auto wait = AddTask<WaitChainTaskCompleteTask>("Wait", "wait");
    wait->chainTask = chain;
    AddTask("Next", "next");
    Run();
    // With the end first, the wait is marked completed while Between still holds the list, so Next
    // must not start yet; finishing Between then starts the wait, which passes straight through.
    // In the other order the wait is started and holds the list until the nested task finishes.
    if (endFirst) {
      nested->Finish();
      EXPECT_TRUE(wait->isCompleted);
      EXPECT_FALSE(NextStarted());
      between->Finish();
    } else {
      between->Finish();
      EXPECT_FALSE(NextStarted());
      nested->Finish();
    }
    EXPECT_TRUE(NextStarted());
    EXPECT_FALSE(wait->isStartedTask || wait->isCompleted) << "cleared after completion";
    // A later end is remembered and starts nothing.
    chain->OnSkipComplete.Invoke();
    EXPECT_TRUE(wait->isCompleted);
    EXPECT_FALSE(wait->isStartedTask);
  }
  // A resumed list completes the wait immediately, which clears what an earlier end left.
  auto wait = NewTask<WaitChainTaskCompleteTask>("Wait");
  // Sets both flags by hand, as an earlier run could have left them, to show that immediate
  // completion resets them without the chain being involved.
  wait->isStartedTask = wait->isCompleted = true;
  wait->CompleteTaskImmediately();
  EXPECT_FALSE(wait->isStartedTask || wait->isCompleted);
}

TEST_F(WorldWaitTasksTest, ALoadTriggerWaitCompletesBeforeTheLoadAndReleasesEveryTrigger) {
  std::vector<Engine::Ptr<Core::Locations::LocationLoadTrigger>> triggers;
  auto doors = [&] {
    // Emptying the vector first lets the second half of the test use a fresh pair of doors and not
    // the pair from the earlier list.
    triggers.clear();
    for (const char* name : {"Door_A", "Door_B"})
      triggers.push_back(Engine::GameObject::Create(name)->AddComponent<Core::Locations::LocationLoadTrigger>());
  };
  doors();
  Listed<WaitLocationLoadTriggerTask>()->locationLoadTriggers = triggers;
  Run();
  EXPECT_FALSE(NextStarted());
  // Raises the second door alone: one trigger is enough to complete the step, and the handler on
  // the untouched first door must go too.
  triggers[1]->OnLocationLoadStart.Invoke(LocationKey::H1_HotDog_Truck);
  EXPECT_TRUE(NextStarted());
  // No frame passes between the event and this check, so the save has to happen inside the handler
  // itself.
  EXPECT_EQ(Saved(), R"({"completeTasksID":["step"]})") << "saved before the other location loads";
  EXPECT_EQ(triggers[0]->OnLocationLoadStart.Count() + triggers[1]->OnLocationLoadStart.Count(), 0u);

  // Destroyed with one trigger already gone with its location.
  FreshStart();
  doors();
  Listed<WaitLocationLoadTriggerTask>()->locationLoadTriggers = triggers;
  Run();
  // One trigger dies before the list does, so the step's cleanup meets a reference to a destroyed
  // object and must still go on to release the surviving door.
  Engine::Object::Destroy(triggers[0]->gameObject());
  Step();
  DestroyList();
  EXPECT_EQ(triggers[1]->OnLocationLoadStart.Count(), 0u);
}

TEST_F(WorldWaitTasksTest, AnUpgradeStartWaitCompletesOnTheNextStartAtAnyLevel) {
  // From level 0 the awaited start leads to level 1, from level 1 to level 2. The start made while
  // building the level 1 piece came before the wait and does not count.
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    FreshStart();
    auto stuff = Stuff(level);
    Listed<WaitStuffUpgradeStartTask>()->upgradableStuff = stuff;
    Run();
    EXPECT_FALSE(NextStarted());
    stuff->StartUpgrade();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(stuff->onUpgradeStart.Count(), 0u);
  }
}

// Waiting for level 2: reached with no upgrade running at start; otherwise the first of the
// display and completion events at level 2 completes it, and the other finds no subscriber.
TEST_F(WorldWaitTasksTest, AnUpgradeCompleteWaitEndsOnTheFirstEventAtItsLevel) {
  struct Case {
    const char* name;
    int builtLevel;
    bool upgradeRunning;
    bool atStart;
    int upgradesToComplete;
    bool onDisplay;  // completed by the display event, which comes first
  };
  for (const Case& c : {Case{"at level 2 already", 2, false, true, 0, false}, Case{"upgrade to 2 running", 1, true, false, 1, true},
                        Case{"from level 0: the display at level 1 is let go", 0, false, false, 2, false}}) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto stuff = Stuff(c.builtLevel);
    if (c.upgradeRunning) stuff->StartUpgrade();
    auto step = Listed<WaitStuffUpgradeCompleteTask>();
    // The step's own default is level 1, so the target has to be raised to 2 before Run.
    EXPECT_EQ(step->upgradeLevel, 1);
    step->upgradeLevel = 2;
    step->upgradableStuff = stuff;
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    int heardAfter = -1;
    // Added after Run, this probe sits behind the step's own display handler and sees what that
    // handler left subscribed. It overwrites its value on each display, so the last one is kept;
    // -1 means that no display came.
    stuff->onStuffDisplayed.Add([&](bool) { heardAfter = static_cast<int>(stuff->onUpgradeComplete.Count()); });
    for (int n = 0; n < c.upgradesToComplete; ++n) {
      // When an upgrade was already running before the list started, the loop just completes it.
      if (!c.upgradeRunning) stuff->StartUpgrade();
      EXPECT_FALSE(NextStarted()) << "still upgrading";
      stuff->CompleteUpgrade(StyleType::Style_1);
      // From level 0 the first pass (n = 0) reaches level 1 and must leave the step waiting; the
      // second (n = 1) reaches level 2 and ends it.
      EXPECT_EQ(NextStarted(), n == c.upgradesToComplete - 1) << "after upgrade " << n + 1;
    }
    if (c.upgradesToComplete > 0) {
      // With the upgrade to 2 running, the display ends the wait and the probe counts 0. From
      // level 0 the step has let the display event go at level 1, so at level 2 the probe still
      // counts 1 and the completion event ends the wait.
      EXPECT_EQ(heardAfter, c.onDisplay ? 0 : 1) << "listening for completion when the last display came";
    }
    EXPECT_EQ(stuff->onUpgradeComplete.Count(), 0u);
  }
}

}  // namespace
