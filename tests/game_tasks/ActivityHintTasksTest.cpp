#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTasksKit.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ActivityHintTasks.h"
#include "game/Core/UI/Businesses/BusinessTaskUITarget.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Infrastructure::CoroutineRunner;
using Core::UI::Providers::BusinessTaskUIProvider;
using Engine::GameObject;
using TaskKit::ScriptedTask;

// The hint chains hold one scripted step each, which the test finishes by hand.
class ActivityHintTasksTest : public TaskKit::PanelTaskTest {
 protected:
  void StartServices() override {
    PanelTaskTest::StartServices();
    panelTarget = GameObject::Create("PanelTarget")->AddComponent<Core::UI::BusinessTaskUITarget>();
  }
  // Returns once the panel's show sequence has ended.
  void ShowPanel() {
    BusinessTaskUIProvider::ShowBusinessTaskUI(&data);
    for (int frame = 0; frame < 600 && !BusinessTaskUIProvider::IsShowed(); ++frame) Step();
    ASSERT_TRUE(BusinessTaskUIProvider::IsShowed());
  }
  void HidePanel() { BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI(); }
  // A chain of one step named `hint`.
  Engine::Ptr<ChainTask> Chain(const std::string& hint) {
    auto chain = NewTask<ChainTask>(hint + "Chain");
    auto step = NewTask(hint);
    chain->tasks = {step};
    hints.push_back(step);
    return chain;
  }
  Engine::Ptr<StartDetectionPlayerActivity> AddWatch(const std::string& name = "Watch", const std::string& hint = "Hint") {
    auto watch = AddTask<StartDetectionPlayerActivity>(name, name);
    watch->_chainTask = Chain(hint);
    watch->_businessTaskUITarget = panelTarget;
    return watch;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : journal) n += l == line;
    return n;
  }
  void Collect() {
    Player().OnResourceCollected.Invoke(&Player(), nullptr, Infrastructure::Currencies::CurrencyType::BlueMoney, 10, "test");
  }
  void FinishHint(size_t i = 0) { hints[i]->Finish(); }
  static bool WatchRuns() { return CoroutineRunner::IsHasStartedCoroutine(StartDetectionPlayerActivity::kRoutineKey); }
  void Done(const std::vector<std::string>& ids) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{ids});
  }

  Core::TaskSystem::BusinessTaskData data;
  Engine::Ptr<Core::UI::BusinessTaskUITarget> panelTarget;
  std::vector<Engine::Ptr<ScriptedTask>> hints;
};

TEST_F(ActivityHintTasksTest, AnIdlePlayerGetsTheHintAfterThirtySecondsAndActivityPutsItOff) {
  ShowPanel();
  NewController();
  auto watch = AddWatch();
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted()) << "completes right after starting the watch";
  EXPECT_TRUE(WatchRuns());
  Advance(29.9);
  EXPECT_EQ(Count("Hint start"), 0);
  Advance(0.2);
  EXPECT_EQ(Count("Hint start"), 1);
  EXPECT_EQ(watch->showedTime, 1);

  // Until the hint chain reports, nothing is counted down.
  Advance(60.0);
  EXPECT_EQ(Count("Hint start"), 1);
  FinishHint();

  // A pick-up every 20 s, or a payment started at a spend area, keeps the hint away.
  for (int i = 0; i < 5; ++i) {
    Advance(20.0);
    if (i % 2)
      Collect();
    else
      Core::Businesses::SpendArea::OnValueSpendStart_static.Invoke();
  }
  EXPECT_EQ(Count("Hint start"), 1);
  Advance(29.9);
  EXPECT_EQ(Count("Hint start"), 1);
  Advance(0.2);
  EXPECT_EQ(Count("Hint start"), 2) << "thirty idle seconds in a row";
}

TEST_F(ActivityHintTasksTest, AHiddenPanelCountsNoHintAndTheWatchStartsItsThirtySecondsAgain) {
  NewController();
  auto watch = AddWatch();
  Run();
  Advance(30.5);
  EXPECT_EQ(Count("Hint start"), 0);
  EXPECT_EQ(watch->showedTime, 0);
  Advance(8.5);
  ShowPanel();  // its sequence ends a little after 40 s
  const double start = world->time().time;
  Advance(59.5 - start);
  EXPECT_EQ(Count("Hint start"), 0) << "the count began again at 30 s";
  Advance(1.0);
  EXPECT_EQ(Count("Hint start"), 1);
}

TEST_F(ActivityHintTasksTest, ThreeHintsByDefaultAndNoLimitWithInfinity) {
  struct Case {
    const char* name;
    bool infinity;
    int hints;
  };
  for (const Case& c : {Case{"three by default", false, 3}, Case{"infinity", true, 6}}) {
    SCOPED_TRACE(c.name);
    FreshStart();
    hints.clear();
    ShowPanel();
    NewController();
    AddWatch()->infinity = c.infinity;
    Run();
    for (int i = 0; i < 6; ++i) {
      Advance(30.1);
      if (Count("Hint start") > i) FinishHint();
    }
    EXPECT_EQ(Count("Hint start"), c.hints);
    EXPECT_EQ(WatchRuns(), c.infinity) << "the last hint frees the key";
  }
}

TEST_F(ActivityHintTasksTest, OneWatchAtATimeAndAReplayedStopLeavesNoneRunning) {
  ShowPanel();
  NewController();
  AddWatch("Watch", "Hint");
  AddWatch("Second", "OtherHint");
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted());
  Advance(30.1);
  EXPECT_EQ(Count("Hint start"), 1);
  EXPECT_EQ(Count("OtherHint start"), 0) << "the second start was refused";

  // Both passed in an earlier run: the replayed start runs the watch, the replayed stop ends it.
  FreshStart();
  hints.clear();
  Done({"Watch", "Stop"});
  ShowPanel();
  NewController();
  AddWatch();
  AddTask<StopDetectionPlayerActivity>("Stop", "Stop");
  AddTask("Next", "next");
  Run();
  EXPECT_FALSE(WatchRuns());
  Advance(60.0);
  EXPECT_EQ(Count("Hint start"), 0);
}

TEST_F(ActivityHintTasksTest, TheStopLeavesAPlayingHintRunning) {
  ShowPanel();
  NewController();
  AddWatch();
  auto gate = AddTask("Gate", "gate");
  AddTask<StopDetectionPlayerActivity>("Stop", "stop");
  AddTask("Next", "next");
  Run();
  Advance(30.1);
  ASSERT_EQ(Count("Hint start"), 1);
  gate->Finish();
  EXPECT_TRUE(NextStarted());
  EXPECT_FALSE(WatchRuns());
  EXPECT_EQ(Count("Hint destroy"), 0);
  FinishHint();
  EXPECT_EQ(Count("Hint complete"), 1) << "the chain went on to its end";
  Advance(60.0);
  EXPECT_EQ(Count("Hint start"), 1);
}

TEST_F(ActivityHintTasksTest, ALocationUnloadingWhileAHintPlaysFreesTheWatchForTheNextOne) {
  ShowPanel();
  NewController();
  AddWatch();
  Run();
  Advance(30.1);
  ASSERT_EQ(Count("Hint start"), 1);
  DestroyList();
  EXPECT_FALSE(WatchRuns()) << "the destroyed step's watch let go of the key";
  Advance(60.0);

  // The next location's watch starts and plays.
  NewController();
  AddWatch("Watch", "NextHint");
  Run();
  EXPECT_TRUE(WatchRuns());
  Advance(30.1);
  EXPECT_EQ(Count("NextHint start"), 1);
  EXPECT_EQ(Count("Hint start"), 1);
}

TEST_F(ActivityHintTasksTest, TheHintAtStartWaitsForThePanelAndPlaysOnEveryResume) {
  auto make = [this](bool wait) {
    NewController();
    auto step = AddTask<ShowBusinessTaskClickTutorialAtStart>("AtStart", "at_start");
    step->_chainTask = Chain("Hint");
    step->_businessTaskUITarget = panelTarget;
    step->isNeedWaitOnShowed = wait;
    AddTask("Next", "next");
    return step;
  };
  // The panel already shown: the hint starts inside the step's start.
  ShowPanel();
  make(false);
  Run();
  EXPECT_EQ(Count("Hint start"), 1);
  EXPECT_TRUE(NextStarted());

  // Hidden until 1 s: the look before each 0.2 s wait is the one tested after it.
  FreshStart();
  hints.clear();
  make(true);
  Run();
  EXPECT_FALSE(NextStarted()) << "it waits for the hint";
  Advance(1.0);
  EXPECT_EQ(Count("Hint start"), 0);
  ShowPanel();
  Advance(0.41);
  EXPECT_EQ(Count("Hint start"), 1) << "at the first look after the panel shows, after its wait";
  EXPECT_TRUE(NextStarted());

  // A resumed list: not before 0.5 s, then as soon as the panel shows.
  FreshStart();
  hints.clear();
  Done({"at_start"});
  ShowPanel();
  make(false);
  Run();
  Advance(0.45);
  EXPECT_EQ(Count("Hint start"), 0);
  Advance(0.1);
  EXPECT_EQ(Count("Hint start"), 1);

  // Destroyed before the panel showed: the chain never starts.
  FreshStart();
  hints.clear();
  make(false);
  Run();
  Advance(1.0);
  DestroyList();
  ShowPanel();
  Advance(2.0);
  EXPECT_EQ(Count("Hint start"), 0);
}

}  // namespace
