/*
 * Drives a whole task controller through loading, starting, completing, saving and tear-down.
 * Scripted steps write each call they get into one journal, so a test compares the exact order of
 * calls, and the saved ids are read back from the store as text. A later run of the game is played
 * by Restart, which keeps the store but drops the world, so steps and controller have to be built
 * again before Run. Other tests cover requirements, faster completion, odd list entries and the
 * migrations that add ids before the controller loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/core/Log.h"
#include "game/Core/TaskSystem/BusinessTutorialMigration.h"
#include "game/Core/TaskSystem/IntroTasksMigration.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {

using Core::TaskSystem::TaskController;
using Strings = std::vector<std::string>;
using TaskKit::ScriptedTask;
using TaskKit::SwitchRequirement;

class TaskControllerTest : public TaskKit::TaskTest {
 protected:
  // Steps A to E with save ids a to e.
  std::vector<Engine::Ptr<ScriptedTask>> FiveTasks() {
    // Makes a new controller too, so call it again after Restart or FreshStart. The returned steps
    // stand in the same order as controller->tasks.
    NewController();
    std::vector<Engine::Ptr<ScriptedTask>> list;
    // Adding 32 turns an ASCII capital into its small letter: A is 65 and a is 97, so step A is
    // saved as a.
    for (const char* n : {"A", "B", "C", "D", "E"}) list.push_back(AddTask(n, std::string(1, static_cast<char>(n[0] + 32))));
    return list;
  }
  // Writes under the default id of NewController and replaces the whole list. The controller reads
  // it when it wakes, so save before Run.
  static void SaveIds(const Strings& ids) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", TaskController::SaveData{ids});
  }
};

TEST_F(TaskControllerTest, ResumesAfterTheHighestSavedStepReplayingTheEarlierOnesAfterEveryInit) {
  // The field index is the expected nextTaskIndex, which is also the number of steps counted as
  // completed.
  struct Case {
    const char* name;
    Strings saved;
    Strings expected;
    int index;
  };
  // Every step is initialised before any is replayed or started, so all expected journals begin
  // with these five lines.
  const Strings inits{"A init", "B init", "C init", "D init", "E init"};
  auto with = [&inits](Strings tail) {
    Strings all = inits;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // The highest saved step decides, not the number of ids. With only c saved, its index is 2, so
  // A, B and C are replayed, the next index is 3 and D starts. With all five saved nothing starts
  // and the index equals the list's length.
  const Case cases[] = {
      {"empty save", {}, with({"A start"}), 0},
      {"only the third id", {"c"}, with({"A immediate", "B immediate", "C immediate", "D start"}), 3},
      {"ids not listed are ignored", {"zz", "b", "old"}, with({"A immediate", "B immediate", "C start"}), 2},
      {"all saved", {"a", "b", "c", "d", "e"},
       with({"A immediate", "B immediate", "C immediate", "D immediate", "E immediate"}), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    // For the first case nothing is written, so the controller meets a store without its key.
    if (!c.saved.empty()) SaveIds(c.saved);
    FiveTasks();
    Run();
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(controller->nextTaskIndex, c.index);
    EXPECT_EQ(controller->completedTasks.size(), static_cast<size_t>(c.index));
    EXPECT_EQ(controller->IsAllTasksCompleted(), c.index == 5);
  }
}

TEST_F(TaskControllerTest, CompletionSavesEachIdAtOnceAndRunsStepsThatCompleteAtStartInOneCall) {
  auto t = FiveTasks();
  // These steps finish inside their own StartTask, so the controller gets a completion while it is
  // still starting a step.
  t[1]->completeOnStart = true;
  t[2]->completeOnStart = true;
  Run();
  journal.clear();
  // One call carries the list from A to D: B and C start and complete within it, and each has its
  // id saved on the way.
  t[0]->Finish();
  EXPECT_EQ(journal, (Strings{"A complete", "B start", "B complete", "C start", "C complete", "D start"}));
  EXPECT_EQ(Saved(), R"({"completeTasksID":["a","b","c"]})");
  EXPECT_EQ(controller->CurrentTask(), t[3].get());
  t[0]->Finish();  // a step already done changes nothing
  EXPECT_EQ(controller->nextTaskIndex, 3);
}

TEST_F(TaskControllerTest, AStepWithoutSavesRunsAgainUnlessALaterStepWasSaved) {
  auto t = FiveTasks();
  t[1]->disableSaves = true;
  Run();
  t[0]->Finish();
  // B is done in this run but its id is not written, so the store still holds a alone.
  t[1]->Finish();
  EXPECT_EQ(Saved(), R"({"completeTasksID":["a"]})");

  // With a saved, the next run replays A and starts B again. The flag is set anew because the
  // steps are new objects.
  Restart();
  journal.clear();
  t = FiveTasks();
  t[1]->disableSaves = true;
  Run();
  EXPECT_EQ(journal.back(), "B start");
  t[1]->Finish();
  t[2]->Finish();

  // Now c is saved and b is not. C is the highest saved step, so B is replayed along with it and D
  // starts, with three steps counted as done.
  Restart();
  journal.clear();
  t = FiveTasks();
  t[1]->disableSaves = true;
  Run();
  EXPECT_EQ(journal.back(), "D start");
  EXPECT_EQ(controller->completedTasks.size(), 3u);
}

TEST_F(TaskControllerTest, FastCompletionOfTheCurrentStepUsesCompleteTaskAndALaterFlagWaitsForItsTurn) {
  auto t = FiveTasks();
  Run();
  t[2]->SetNeedFastComplete();  // later: only flagged
  EXPECT_EQ(controller->nextTaskIndex, 0);
  journal.clear();
  // For the current step the flag acts at once, and through CompleteTask, not the immediate form.
  t[0]->SetNeedFastComplete();
  EXPECT_EQ(journal, (Strings{"A complete", "B start"}));
  journal.clear();
  // C was flagged earlier, so at its turn it is completed immediately without a start. Its id is
  // saved all the same and D starts in the same call.
  t[1]->Finish();
  EXPECT_EQ(journal, (Strings{"B complete", "C immediate", "D start"}));
  EXPECT_EQ(Saved(), R"({"completeTasksID":["a","b","c"]})");
}

TEST_F(TaskControllerTest, AStepStartsWhenItsLastRequirementCompletesAndOnlyOnce) {
  auto t = FiveTasks();
  auto r1 = t[1]->gameObject()->AddComponent<SwitchRequirement>();
  auto r2 = t[1]->gameObject()->AddComponent<SwitchRequirement>();
  // Collects the requirement components on the step's object into requirementsToStartTask, so it
  // has to follow the AddComponent calls and precede Run.
  t[1]->OnValidate();
  ASSERT_EQ(t[1]->requirementsToStartTask.size(), 2u);
  Run();
  journal.clear();
  t[0]->Finish();
  EXPECT_EQ(journal, (Strings{"A complete"}));
  r1->Complete();
  EXPECT_EQ(journal, (Strings{"A complete"}));
  // The second requirement is the last one open, so B starts here. The two calls after it raise
  // the events again and must not start B twice.
  r2->Complete();
  r1->Complete();
  r2->Complete();
  EXPECT_EQ(journal, (Strings{"A complete", "B start"}));
}

TEST_F(TaskControllerTest, AStepCompletedWhileWaitingForRequirementsLeavesThemUnheard) {
  auto t = FiveTasks();
  auto needs = t[1]->gameObject()->AddComponent<SwitchRequirement>();
  t[1]->OnValidate();
  Run();
  t[0]->Finish();
  // B is current now but not started, as its requirement does not hold yet.
  journal.clear();
  // Completion from a completion request, and by the step itself while it waits.
  t[1]->SetNeedFastComplete();
  EXPECT_EQ(journal, (Strings{"B complete", "C start"}));
  needs->Complete();
  EXPECT_EQ(journal, (Strings{"B complete", "C start"}));
  // Nothing listens any more, so a late requirement cannot start a step that is already behind.
  EXPECT_EQ(needs->OnComplete().Count(), 0u);
}

TEST_F(TaskControllerTest, ASwitchedOffControllerDoesNotWakeButAStartPassStillStartsItsFirstStep) {
  FiveTasks();
  SaveIds({"b"});
  controller->SetIsWork(false);
  controller->ManualAwake();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(controller->isLoaded);
  // The save was not read, as isLoaded is still false, so the saved b has no effect: the list
  // starts at A, where a loaded one would start at C.
  controller->ManualStart();
  EXPECT_EQ(journal, (Strings{"A start"}));
}

TEST_F(TaskControllerTest, AStepListedTwiceIsLoggedAndRunsOnceFromItsFirstEntry) {
  NewController();
  auto a = AddTask("A", "a");
  auto b = AddTask("B", "b");
  controller->tasks.push_back({a, "a_again"});
  // An entry without a task. It and the repeated step give one warning each, and the list still
  // reaches its end.
  controller->tasks.push_back({Engine::Ptr<Core::TaskSystem::TaskBase>(), "nothing"});
  Run();
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "task A is listed again at entry 2 (a_again)"));
  a->Finish();
  b->Finish();
  EXPECT_TRUE(controller->IsAllTasksCompleted());
  // A gets one init and one start although it is listed twice, and the second save id, a_again, is
  // never written.
  EXPECT_EQ(journal, (Strings{"A init", "B init", "A start", "A complete", "B start", "B complete"}));
  EXPECT_EQ(Saved(), R"({"completeTasksID":["a","b"]})");
}

TEST_F(TaskControllerTest, DestroyingTheControllerTellsEveryStepInListOrder) {
  FiveTasks();
  Run();
  journal.clear();
  // The steps are children of this object and go with it. Their last lines survive because the
  // journal belongs to the fixture.
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(journal, (Strings{"A destroy", "B destroy", "C destroy", "D destroy", "E destroy"}));
}

TEST_F(TaskControllerTest, MigrationsRunAtEveryLoadWithoutGrowingTheSave) {
  Saves().purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  Core::Businesses::BusinessData truck;
  truck.locationKey = LocationKey::H1_HotDog_Truck;
  // The first round adds the ids; the other two find them already saved and must leave the list as
  // it is.
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    Restart();
    journal.clear();
    FiveTasks();
    auto migration = controller->gameObject()->AddComponent<Core::TaskSystem::BusinessTutorialMigration>();
    migration->businessData = Engine::Ptr<Core::Businesses::BusinessData>(&truck);
    migration->onPurchasedTask = {"a", "b"};
    // The truck is bought but not completed, so e must stay out of the save.
    migration->onCompletedTask = {"e"};
    migration->Init();
    auto intro = controller->gameObject()->AddComponent<Core::IntroTasksMigration>();
    intro->taskController = controller;
    // Names b a second time: a and b from the first migration and b and c from this one must give
    // a, b, c.
    intro->tasksToComplete = {{controller->tasks[1].task, "b"}, {controller->tasks[2].task, "c"}};
    intro->ManualAwake();
    // Both migrations have to come before this call, as the controller reads the save when it
    // wakes.
    Run();
    EXPECT_EQ(Saved(), R"({"completeTasksID":["a","b","c"]})");
    EXPECT_EQ(journal.back(), "D start");
  }
}

TEST_F(TaskControllerTest, MigrationsAddNothingForAPlayerWithoutTheBusiness) {
  // The player owns another business than the one the migrations ask about.
  Saves().purchasedBusinesses.Add(LocationKey::C1_Coffee_House);
  Core::Businesses::BusinessData truck;
  truck.locationKey = LocationKey::H1_HotDog_Truck;
  FiveTasks();
  auto migration = controller->gameObject()->AddComponent<Core::TaskSystem::BusinessTutorialMigration>();
  migration->businessData = Engine::Ptr<Core::Businesses::BusinessData>(&truck);
  migration->onPurchasedTask = {"a"};
  migration->Init();
  auto intro = controller->gameObject()->AddComponent<Core::IntroTasksMigration>();
  intro->taskController = controller;
  intro->tasksToComplete = {{controller->tasks[1].task, "b"}};
  intro->ManualAwake();
  // Not even an empty list may be written.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("test_tasks"));
  // Completed businesses migrate their own list.
  Saves().completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  migration->onCompletedTask = {"d"};
  migration->Init();
  // The truck is completed here without being listed as purchased, so d is added and a is not.
  EXPECT_EQ(Saved(), R"({"completeTasksID":["d"]})");
}

}  // namespace
