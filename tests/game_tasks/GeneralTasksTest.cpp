// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/FastTaskCompleter.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/InputControllTask.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"

namespace {

using Core::TaskSystem::Tasks::ChainTask;
using Core::TaskSystem::Tasks::FTUEAnalyticsEventTask;
using Core::TaskSystem::Tasks::InputControllTask;
using Core::TaskSystem::Tasks::Extension_Task::FastTaskCompleter;
using Engine::Devices::PublisherPlugin;
using Strings = std::vector<std::string>;
using TaskKit::ScriptedTask;

// The chain's two events go into the same journal as the scripted steps' own init, start and
// complete lines, so one list comparison fixes the order between the chain, its nested steps and
// the step after it.
class GeneralTasksTest : public TaskKit::TaskTest {
 protected:
  // A chain listed as the controller's first step (id "chain"), a plain step X after it.
  Engine::Ptr<ChainTask> ChainList(int nested, bool skipComplete) {
    NewController();
    auto chain = AddTask<ChainTask>("Chain", "chain");
    chain->skipComplete = skipComplete;
    // Nested steps are made with NewTask and handed to the chain, while the chain and X go through
    // AddTask. The controller's list is therefore chain, then X, however many nested steps there
    // are.
    for (int i = 0; i < nested; ++i) chain->tasks.emplace_back(NewTask("N" + std::to_string(i + 1)));
    AddTask("X", "x");
    chain->OnComplete().Add([this](Core::TaskSystem::TaskBase*) { journal.push_back("Chain complete event"); });
    chain->OnSkipComplete.Add([this] { journal.push_back("Chain skip event"); });
    return chain;
  }
  ScriptedTask* Nested(const Engine::Ptr<ChainTask>& chain, size_t i) { return static_cast<ScriptedTask*>(chain->tasks[i].get()); }
};

TEST_F(GeneralTasksTest, AChainWithSkipCompleteLetsTheListGoOnWhileItsStepsRun) {
  auto chain = ChainList(2, true);
  Run();
  // The chain completes inside its own start, right after starting N1, so X starts while N1 is
  // still waiting. The inits all come before the first start.
  EXPECT_EQ(journal, (Strings{"N1 init", "N2 init", "X init", "N1 start", "Chain complete event", "X start"}));
  EXPECT_TRUE(chain->isComplete);
  journal.clear();
  Nested(chain, 0)->Finish();
  Nested(chain, 1)->Finish();
  // The nested steps still run one after another, but their end raises just the skip event; a
  // complete event here would mean the chain had completed twice.
  EXPECT_EQ(journal, (Strings{"N1 complete", "N2 start", "N2 complete", "Chain skip event"}));
  // X is still running and the nested steps leave no ids of their own, so the chain's id stands
  // alone in the save.
  EXPECT_EQ(Saved(), R"({"completeTasksID":["chain"]})");
}

TEST_F(GeneralTasksTest, AChainCompletesWithItsLastStepWithoutLookingAtTheirRequirementsOrFlags) {
  auto chain = ChainList(2, false);
  auto needs = Nested(chain, 0)->gameObject()->AddComponent<TaskKit::SwitchRequirement>();
  Nested(chain, 0)->OnValidate();
  Nested(chain, 1)->SetNeedFastComplete();
  Run();
  EXPECT_EQ(journal.back(), "N1 start");
  journal.clear();
  Nested(chain, 0)->Finish();
  EXPECT_EQ(journal, (Strings{"N1 complete", "N2 start"}));
  journal.clear();
  Nested(chain, 1)->Finish();
  // X starts from within the chain's completion, so it is already running by the time the skip
  // event is raised.
  EXPECT_EQ(journal, (Strings{"N2 complete", "Chain complete event", "X start", "Chain skip event"}));
  // Confirms that the requirement was still unmet at the end, so N1 really ran in spite of it.
  EXPECT_FALSE(needs->holds);
}

TEST_F(GeneralTasksTest, AChainOfStepsThatCompleteAtStartAndAnEmptyChainCompleteInsideTheirStart) {
  // Two steps that finish at once complete inside the chain's start, and zero steps leave nothing
  // to wait for. Both cases must move the list on by exactly one place and raise each event once;
  // the counts rely on the journal being empty again after FreshStart.
  for (int nested : {2, 0}) {
    SCOPED_TRACE(nested);
    FreshStart();
    auto chain = ChainList(nested, false);
    for (auto& t : chain->tasks) static_cast<ScriptedTask*>(t.get())->completeOnStart = true;
    Run();
    EXPECT_EQ(controller->CurrentTask(), controller->tasks[1].task.get());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Chain complete event"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Chain skip event"), 1);
  }
}

TEST_F(GeneralTasksTest, AChainSkippedAtWakeUpSkipsItsStepsInOrderAndRaisesNothing) {
  Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"chain"}});
  ChainList(2, false);
  Run();
  // Skipped steps get init and then immediate, in list order, with no start or complete line. X is
  // the first step to start.
  EXPECT_EQ(journal, (Strings{"N1 init", "N2 init", "X init", "N1 immediate", "N2 immediate", "X start"}));
}

TEST_F(GeneralTasksTest, AFastCompleterFlagsItsStepsOnlyWhenItsRulesHoldAndCompletesEitherWay) {
  for (bool holds : {true, false}) {
    SCOPED_TRACE(holds);
    FreshStart();
    NewController();
    // The completer stands before Hint because it has to flag Hint before the list reaches it.
    auto completer = AddTask<FastTaskCompleter>("Completer", "completer");
    auto hint = AddTask("Hint", "hint");
    auto wait = AddTask("Wait", "wait");
    completer->tasksToMarkComplete = {hint};
    struct Rule : Core::TaskSystem::Tasks::Extension_Task::TaskSkipRuleBase {
      bool value = false;
      bool IsComplete() override { return value; }
    };
    auto rule = completer->gameObject()->AddComponent<Rule>();
    rule->value = holds;
    completer->rulesToSkip = {rule};
    Run();
    // With the rule true, Hint is flagged, completes and is saved, and Wait is left running. With
    // it false, Hint starts and waits, yet the completer is still saved as done.
    EXPECT_EQ(journal.back(), holds ? "Wait start" : "Hint start");
    EXPECT_EQ(Saved(), holds ? R"({"completeTasksID":["completer","hint"]})" : R"({"completeTasksID":["completer"]})");
  }
}

TEST_F(GeneralTasksTest, InputSwitchesWhenRunAndNotWhenAResumedListPassesIt) {
  Core::UI::Providers::InputUIProvider provider;
  provider.inputUIPrefab = Engine::Template("JoystickScreen", [](Engine::GameObject& root) {
    auto reader = root.AddComponent<Core::UI::InputReader>();
    auto area = Engine::GameObject::Create("JoystickArea");
    area->transform()->SetParent(root.transform(), false);
    reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
    area->AddComponent<Engine::VirtualJoystick>();
  });
  Infrastructure::Services::InputSystem input;
  input.inputUIProvider = &provider;
  locator->Register(&input);

  Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"off"}});
  NewController();
  // Off is already in the save, so the list passes it without running it and the input screen is
  // not even spawned.
  AddTask<InputControllTask>("Off", "off")->isActive = false;
  AddTask("Next", "next");
  Run();
  EXPECT_FALSE(provider.spawnedInputUI);  // never switched

  FreshStart();
  locator->Register(&input);
  NewController();
  AddTask<InputControllTask>("Off", "off")->isActive = false;
  Run();
  ASSERT_TRUE(provider.spawnedInputUI);
  EXPECT_FALSE(provider.spawnedInputUI->inputField->interactable());
  EXPECT_TRUE(controller->IsAllTasksCompleted());
  // The static pointer would otherwise outlive the local input system.
  Infrastructure::Services::InputSystem::Instance = nullptr;
}

class AnalyticsTest : public TaskKit::TaskTest {
 protected:
  void StartServices() override {
    // The base runs first, before the locator is used below. The publisher's event log is static,
    // so it is reset here and again after teardown to keep events from crossing into other tests.
    TaskTest::StartServices();
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    helper = std::make_unique<Infrastructure::Services::FTUEAnalyticsHelper>();
    locator->Register(helper.get());
  }
  void StopServices() override {
    helper.reset();
    TaskTest::StopServices();
  }
  void TearDown() override {
    TaskTest::TearDown();
    Orvanta::ResetForNewRun();
  }
  void Send(int number, const std::string& id) {
    Infrastructure::Services::AnalyticsEvent e(number, "step " + std::to_string(number), id);
    helper->SendEvent(e);
  }
  static Strings Sent() {
    Strings out;
    for (const auto& e : PublisherPlugin::EventsNamed("ftue_analytics")) out.push_back(e.context);
    return out;
  }
  std::unique_ptr<Infrastructure::Services::FTUEAnalyticsHelper> helper;
};

TEST_F(AnalyticsTest, StepsAreSentOnceEachAndOnlyAfterTheirPredecessor) {
  // An event refused for lack of its predecessor is dropped, not queued: 3 appears once in the
  // list below, from the later call made after 2 went out. Repeats are judged by id and not by
  // number, so 2 is sent twice.
  Send(3, "three");     // 2 not sent yet
  Send(1, "one");
  Send(1, "one");       // same id
  Send(2, "two");
  Send(2, "two_again");  // another id, its predecessor was sent
  Send(3, "three");
  EXPECT_EQ(Sent(), (Strings{"step 1", "step 2", "step 2", "step 3"}));
  const auto events = PublisherPlugin::EventsNamed("ftue_analytics");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_NE(events[3].json.find(R"("level":3,"stage":0)"), std::string::npos) << events[3].json;

  Restart();  // the sent steps are saved
  // The restart keeps the saved progress but leaves the publisher's log empty. So 1 is refused as
  // a repeat, and 4 passes because 3 was sent before the restart.
  Send(1, "one");
  Send(4, "four");
  EXPECT_EQ(Sent(), (Strings{"step 4"}));
}

TEST_F(AnalyticsTest, TwoAnalyticsStepsWithOneIdSendOnceAndASkippedStepSendsNothing) {
  Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"skipped"}});
  NewController();
  auto skipped = AddTask<FTUEAnalyticsEventTask>("Skipped", "skipped");
  skipped->levelNumber = 1;
  auto first = AddTask<FTUEAnalyticsEventTask>("First", "first");
  first->levelNumber = 1;
  first->saveID = "ftue_1";
  auto again = AddTask<FTUEAnalyticsEventTask>("Again", "again");
  again->levelNumber = 1;
  again->saveID = "ftue_1";
  auto third = AddTask<FTUEAnalyticsEventTask>("Third", "third");
  third->levelNumber = 3;
  third->saveID = "ftue_3";
  Run();
  EXPECT_TRUE(controller->IsAllTasksCompleted());
  // First sends. Again shares its id and is refused, and Third is refused because number 2 was not
  // sent. The steps complete regardless. The text is the task's default, as the test sets none.
  EXPECT_EQ(Sent(), (Strings{"Writing example"}));
}

}  // namespace
