#include <map>

#include "BattlePassFixture.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskKinds.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace BattlePassTesting {

using Core::BattlePass::Tasks::BattlePass_CompleteSpendAreaTask;
using Core::BattlePass::Tasks::BattlePass_Task;
using Core::BattlePass::Tasks::BattlePass_TaskService;
using Core::BattlePass::Tasks::BattlePass_TaskState;

namespace {
// A pool of counting tasks completed by a spend area: two of priority 3, four of priority 1.
class BattlePassTasksTest : public BattlePassTest {
 protected:
  void SetUp() override {
    BattlePassTest::SetUp();
    const struct {
      const char* id;
      int priority;
    } assets[] = {{"high_a", 3}, {"high_b", 3}, {"low_a", 1}, {"low_b", 1}, {"low_c", 1}, {"low_d", 1}};
    for (const auto& a : assets) {
      auto task = std::make_unique<BattlePass_CompleteSpendAreaTask>();
      task->uniqueID = a.id;
      task->priority = a.priority;
      task->maxProgress = 2;
      task->descriptionFormat = "Complete {0} areas";
      pool.push_back(std::move(task));
    }
  }
  void RunTasks(bool startSeason = true) {
    Run();
    if (startSeason && !pass->IsAvailable()) pass->StartEvent();
    StartTasks();
  }
  void StartTasks() {
    tasks = std::make_unique<BattlePass_TaskService>();
    tasks->taskPrioritySheet = {{3, 1, 6}, {1, 2, 2}};
    for (auto& t : pool) tasks->allTasks.push_back(Ptr<BattlePass_Task>(t.get()));
    locator->Register(tasks.get());
  }
  void ShutDown() override {
    tasks.reset();
    BattlePassTest::ShutDown();
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (auto* t : tasks->CurrentTasks()) ids.push_back(t->uniqueID);
    return ids;
  }
  BattlePass_CompleteSpendAreaTask* Task(size_t i) const {
    return dynamic_cast<BattlePass_CompleteSpendAreaTask*>(tasks->CurrentTasks().at(i));
  }
  static void CompleteArea() { Core::Businesses::SpendArea::OnComplete_static.Invoke(nullptr); }
  BattlePass_TaskService::SaveData Saved() const {
    return Core::Infrastructure::Saves::SaveLoadSystem::Load<BattlePass_TaskService::SaveData>("battle_pass_task_service");
  }

  std::vector<std::unique_ptr<BattlePass_CompleteSpendAreaTask>> pool;
  std::unique_ptr<BattlePass_TaskService> tasks;
};
}  // namespace

TEST_F(BattlePassTasksTest, TheFirstSetFollowsTheSheetHighestPriorityFirstAndIsSavedAtOnce) {
  RunTasks();
  const auto ids = Ids();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0].rfind("high_", 0), 0u);
  EXPECT_EQ(ids[1].rfind("low_", 0), 0u);
  EXPECT_EQ(ids[2].rfind("low_", 0), 0u);
  const auto saved = Saved();
  ASSERT_EQ(saved.savedTasks.size(), 3u);
  EXPECT_EQ(saved.savedTasks[0].json,
            "{\"uniqueID\":\"" + saved.savedTasks[0].uniqueID +
                "\",\"descriptionFormat\":\"Complete {0} areas\",\"localizationDescriptionFormat\":{\"LocalizationObject\":\"\","
                "\"format\":\"\"},\"priority\":" + (saved.savedTasks[0].uniqueID.rfind("high_", 0) == 0 ? "3" : "1") +
                ",\"state\":1,\"maxProgress\":2,\"currentProgress\":0}");
  EXPECT_TRUE(log.Contains("BattlePass tasks initialized."));
  ASSERT_NE(provider->spawnedBattlePassTaskUI, nullptr);
  EXPECT_EQ(provider->spawnedBattlePassTaskUI->battlePassTaskBars.size(), 3u);
}

TEST_F(BattlePassTasksTest, TheServiceWaitsForARunningSeason) {
  RunTasks(false);
  EXPECT_TRUE(tasks->CurrentTasks().empty());
  pass->StartEvent();
  EXPECT_EQ(tasks->CurrentTasks().size(), 3u);
}

TEST_F(BattlePassTasksTest, ARestartRestoresTheSetWithItsProgressAndStates) {
  RunTasks();
  CompleteArea();
  CompleteArea();
  Advance(4.0);
  CompleteArea();
  // Restored in pool order, then ordered by priority again.
  std::map<std::string, std::pair<int, BattlePass_TaskState>> before;
  for (size_t i = 0; i < 3; ++i) before[Task(i)->uniqueID] = {Task(i)->currentProgress, Task(i)->state};
  EXPECT_EQ(before[Ids()[0]], std::make_pair(2, BattlePass_TaskState::Completed));
  Restart(0.0);
  StartTasks();
  ASSERT_EQ(Ids().size(), 3u);
  EXPECT_EQ(Task(0)->priority, 3);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(before.count(Task(i)->uniqueID), 1u) << Task(i)->uniqueID;
    EXPECT_EQ(std::make_pair(Task(i)->currentProgress, Task(i)->state), before[Task(i)->uniqueID]) << i;
  }
}

TEST_F(BattlePassTasksTest, ARefreshNeverDrawsThePreviousSetAgain) {
  RunTasks();
  auto first = Ids();
  int refreshed = 0;
  tasks->OnInitialized.Add([&] { ++refreshed; });
  BattlePassUIProvider::OnTasksRefresh.Invoke();
  auto second = Ids();
  for (const auto& id : second) EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << id;
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(Sent("battle_pass_task_refreshed"),
            std::vector<std::string>{"battle_pass_task_refreshed | \"numID\": 1, \"uniqueID\": season_1"});
  EXPECT_EQ(Saved().savedTasks.size(), 3u);
  EXPECT_EQ(provider->spawnedBattlePassTaskUI->battlePassTaskBars.size(), 3u);
}

TEST_F(BattlePassTasksTest, TooFewPoolTasksOfAPriorityGiveAShorterSetWithALogLine) {
  pool.erase(pool.begin() + 1);  // one task of priority 3 left
  Run();
  pass->StartEvent();
  StartTasks();
  BattlePassUIProvider::OnTasksRefresh.Invoke();  // the only high task was in the previous set
  EXPECT_EQ(Ids().size(), 2u);
  // The window's third bar has no task of its own: it is left out.
  const auto& bars = TasksWindow()->battlePassTaskBars;
  EXPECT_TRUE(bars[0]->gameObject()->activeSelf() && bars[1]->gameObject()->activeSelf());
  EXPECT_FALSE(bars[2]->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "too few tasks of priority 3"));
}

TEST_F(BattlePassTasksTest, CollectingPaysTheRewardAndTheLastCollectionAlsoTheBonus) {
  RunTasks();
  std::vector<int> progress;
  pass->OnProgressChanged.Add([&](int p) { progress.push_back(p); });
  int bonusShown = 0;
  BattlePassUIProvider::OnTaskCompleteBonusShow.Add([&](int b) { bonusShown = b; }, provider.get());
  CompleteArea();
  CompleteArea();
  EXPECT_TRUE(tasks->IsAllTasksCompleted());
  EXPECT_EQ(Sent("battle_pass_task_completed").size(), 3u);
  EXPECT_EQ(Sent("battle_pass_task_completed")[0],
            "battle_pass_task_completed | \"numID\": 1, \"uniqueID\": " + Ids()[0] +
                ", \"currentTileID\": CT_SA_building_H1, \"battleCoinReward\":6");
  EXPECT_EQ(Sent("battle_pass_task_all_completed").size(), 1u);
  EXPECT_TRUE(provider->spawnedBattlePassTasksOpenButton == nullptr || provider->spawnedBattlePassTasksOpenButton->alert->activeSelf());

  auto bars = provider->spawnedBattlePassTaskUI->battlePassTaskBars;
  for (auto& bar : bars) Tap(bar->activeCollectButton.get());
  // 6 + 2 + 2, then the bonus of 5 in its own addition: 10 passes level 1 (need 10), 5 more.
  EXPECT_EQ(progress, (std::vector<int>{6, 8, 0, 5}));
  EXPECT_EQ(pass->CurrentLevel(), 2);
  EXPECT_EQ(bonusShown, 5);
  EXPECT_TRUE(tasks->IsAllTasksCollected());
  EXPECT_EQ(Sent("battle_pass_task_reward_collected").back(),
            "battle_pass_task_reward_collected | \"numID\": 3, \"uniqueID\": " + Ids()[2] +
                ", \"currentTileID\": CT_SA_building_H1, \"battleCoinReward\": 2");
  BattlePassUIProvider::OnTaskCompleteBonusShow.RemoveAll(provider.get());
}

TEST_F(BattlePassTasksTest, ClosingTheTasksWindowLightsTheAlertOnlyForAnUncollectedTask) {
  RunTasks();
  BattlePassUIProvider::ShowTasksButton();
  auto* alert = provider->spawnedBattlePassTasksOpenButton->alert.get();
  EXPECT_FALSE(alert->activeSelf());
  for (const auto& c : {true, false}) {
    BattlePassUIProvider::ShowTaskUI();
    if (c) {
      CompleteArea();
      CompleteArea();
    } else {
      for (auto& bar : provider->spawnedBattlePassTaskUI->battlePassTaskBars) Tap(bar->activeCollectButton.get());
    }
    Tap(provider->spawnedBattlePassTaskUI->closeButton.get());
    EXPECT_EQ(alert->activeSelf(), c);
  }
  EXPECT_EQ(Sent("battle_pass_task_showed").size(), 2u);
  EXPECT_EQ(Sent("battle_pass_task_hided").back(),
            "battle_pass_task_hided | \"numID\": 2, \"uniqueID\": season_1, \"currentTileID\": CT_SA_building_H1");
}

TEST_F(BattlePassTasksTest, ProgressSavesAtMostEveryThreeSecondsAndASkippedSaveFollows) {
  for (auto& t : pool) t->maxProgress = 10;  // no completion, whose save is never delayed
  RunTasks();
  Advance(4.0);
  auto progressOf = [&] {
    const auto saved = Saved();
    for (const auto& s : saved.savedTasks)
      if (s.uniqueID == Ids()[0]) return s.json.substr(s.json.find("currentProgress"));
    return std::string();
  };
  CompleteArea();
  EXPECT_EQ(progressOf(), "currentProgress\":1}");
  CompleteArea();
  CompleteArea();
  EXPECT_EQ(progressOf(), "currentProgress\":1}") << "inside the delay";
  Advance(3.1);
  EXPECT_EQ(progressOf(), "currentProgress\":3}") << "the skipped save is made after the delay";
}

TEST_F(BattlePassTasksTest, APriorityMissingFromTheSheetPaysNothing) {
  RunTasks();
  EXPECT_EQ(tasks->GetTaskReward(7), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No reward for task with priority: 7"));
  EXPECT_EQ(tasks->GetTaskReward(1), 2);
}

// ---- the tasks window

namespace {
// The tasks window of a running set, with a way to see which of a bar's objects show.
class BattlePassTasksWindowTest : public BattlePassTasksTest {
 protected:
  BPUI::BattlePass_TaskRefresher& Refresher() const { return *TasksWindow()->BattlePassTaskRefresher(); }
  int Refreshes() const { return static_cast<int>(Sent("battle_pass_task_refreshed").size()); }
  static std::string Looks(const BPUI::BattlePass_TaskBar& bar) {
    std::string shown;
    auto add = [&](const char* name, const Engine::GameObject* o) {
      if (o->activeSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
    };
    add("inactive", bar.inactiveCollectButton->gameObject());
    add("active", bar.activeCollectButton->gameObject());
    add("fill", bar.progressBarFill->gameObject());
    add("fillCompleted", bar.progressBarCompleted->gameObject());
    add("completed", bar.completedOverlay.get());
    add("collected", bar.collectedOverlay.get());
    add("check", bar.collectedCheckMark.get());
    return shown;
  }
};
}  // namespace

TEST_F(BattlePassTasksWindowTest, EachBarShowsItsTaskAndTheLookOfItsState) {
  RunTasks();
  BattlePassUIProvider::ShowTaskUI();
  const auto& bars = TasksWindow()->battlePassTaskBars;
  ASSERT_EQ(bars.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[i]->currentTask.get(), tasks->CurrentTasks()[i]);
    EXPECT_EQ(bars[i]->rewardAmountText->text(), i == 0 ? "6" : "2");
    EXPECT_EQ(Looks(*bars[i]), "inactive fill");
  }
  EXPECT_EQ(bars[0]->descriptionText->text(), Task(0)->GetDescriptionText(nullptr, {}));
  CompleteArea();
  EXPECT_EQ(bars[0]->progressText->text(), Task(0)->GetProgressText());
  EXPECT_FLOAT_EQ(bars[0]->customSlider->Value(), 0.5f);
  // Done while the window is open: the collect button at once, the collected marks as they were.
  CompleteArea();
  EXPECT_EQ(Looks(*bars[0]), "active fillCompleted completed");
  Tap(bars[0]->activeCollectButton.get());
  EXPECT_EQ(Looks(*bars[0]), "fillCompleted completed collected check");
  EXPECT_TRUE(bars[0]->collectedVfx->isPlaying());
  // A bar whose task is collected when the window opens shows the check and no collect button.
  BattlePassUIProvider::InitTaskUI();
  EXPECT_EQ(Looks(*TasksWindow()->battlePassTaskBars[0]), "fillCompleted completed collected check");
  EXPECT_EQ(Looks(*TasksWindow()->battlePassTaskBars[1]), "active fillCompleted completed");
}

TEST_F(BattlePassTasksWindowTest, TheRefreshCostsExactlyItsPriceAndWithOneGemLessOpensTheShopAtTheGems) {
  for (const uint64_t gems : {20u, 19u}) {
    RunTasks();
    currency->SetValue(CurrencyType::Gem, gems);
    Advance(10.0);
    const auto before = Ids();
    const int remain = Refresher().timer->RemainTimeInSeconds();
    EXPECT_EQ(Refresher().currencyRequirement->requiredCurrency.value, 20u);
    std::vector<CurrencyType> scrolled;
    Core::UI::Providers::ShopUIProvider::OnShopCurrencyBarScroll.Add([&](CurrencyType t) { scrolled.push_back(t); }, provider.get());
    std::string place;
    currency->OnCurrencyValueRemoved.Add([&](CurrencyType, uint64_t, const std::string& p) { place = p; });
    Tap(Refresher().refreshButton.get());
    if (gems == 20u) {
      EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 0u);
      EXPECT_EQ(place, "currency_outcome_battle_pass");
      EXPECT_NE(Ids(), before);
      EXPECT_EQ(Refreshes(), 1);
      EXPECT_EQ(Refresher().timer->RemainTimeInSeconds(), 1440 * 60) << "a new interval";
      EXPECT_TRUE(scrolled.empty());
    } else {
      EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 19u);
      EXPECT_EQ(Ids(), before);
      EXPECT_EQ(Refreshes(), 0);
      EXPECT_EQ(scrolled, std::vector<CurrencyType>{CurrencyType::Gem});
      EXPECT_TRUE(Refresher().timer->IsWork());
      EXPECT_EQ(Refresher().timer->RemainTimeInSeconds(), remain) << "the countdown runs on";
    }
    Core::UI::Providers::ShopUIProvider::OnShopCurrencyBarScroll.RemoveAll(provider.get());
    sent.clear();
    ShutDown();
    NewWorld();
  }
}

TEST_F(BattlePassTasksWindowTest, AnIntervalThatRanOutWhileTheGameWasClosedReplacesTheSetOnceAtTheNextWindow) {
  RunTasks();
  const auto before = Ids();
  Restart(1.5);
  sent.clear();
  StartTasks();
  EXPECT_NE(Ids(), before) << "the window the service makes at start-up finds the interval ended";
  EXPECT_EQ(Refreshes(), 1);
  EXPECT_EQ(Refresher().timer->RemainTimeInSeconds(), 1440 * 60);
  BattlePassUIProvider::InitTaskUI();
  Advance(2.0);
  EXPECT_EQ(Refreshes(), 1);
}

TEST_F(BattlePassTasksWindowTest, TheCountdownStopsWithItsWindowAndTheNextWindowRefreshesOnce) {
  Orvanta::remoteConfig().BattlePassData = R"({"refreshTaskIntervalInMinutes": 1})";
  RunTasks();
  Advance(61.0);
  EXPECT_EQ(Refreshes(), 1) << "an interval ended while the window was there";
  BattlePassUIProvider::ShowTaskUI();
  BattlePassUIProvider::HideTaskUI();
  Advance(1.0);
  ASSERT_EQ(TasksWindow(), nullptr);
  const auto before = Ids();
  Advance(70.0);
  EXPECT_EQ(Refreshes(), 1) << "no window, no countdown";
  BattlePassUIProvider::InitTaskUI();
  EXPECT_EQ(Refreshes(), 2);
  EXPECT_NE(Ids(), before);
  EXPECT_EQ(Refresher().timer->RemainTimeInSeconds(), 60);
}

TEST_F(BattlePassTasksWindowTest, ARemoteIntervalOrPriceOutOfRangeFallsBackToItsDefaultWithALogLine) {
  const struct {
    const char* remote;
    const char* logged;
  } cases[] = {
      {R"({"refreshTaskIntervalInMinutes": 0})", "refreshTaskIntervalInMinutes 0 is out of range; 1440 minutes are used."},
      {R"({"refreshTaskIntervalInMinutes": 40000000})", "refreshTaskIntervalInMinutes 40000000 is out of range"},
      {R"({"refreshTasksCost": -5})", "refreshTasksCost -5 is negative; 20 gems are used."},
  };
  for (const auto& c : cases) {
    Orvanta::remoteConfig().BattlePassData = c.remote;
    RunTasks();
    EXPECT_EQ(Refreshes(), 0) << c.remote;
    EXPECT_EQ(Refresher().timer->RemainTimeInSeconds(), 1440 * 60) << c.remote;
    EXPECT_EQ(Refresher().currencyRequirement->requiredCurrency.value, 20u) << c.remote;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.remote;
    // A finished countdown starts the next interval from the default.
    Core::Infrastructure::Saves::SaveLoadSystem::Save("battle_pass_task_refresh_timer", Core::Helpers::SavableTimer::SaveData{});
    ShutDown();
    NewWorld();
  }
}

TEST_F(BattlePassTasksWindowTest, TheBonusShowsASecondAfterTheLastCollectionAndStartsLeavingASecondLater) {
  RunTasks();
  BattlePassUIProvider::ShowTaskUI();
  Advance(0.5);
  auto bonus = TasksWindow()->GetComponentInChildren<BPUI::BattlePass_TaskCompleteBonus>(true);
  CompleteArea();
  CompleteArea();
  for (auto& bar : TasksWindow()->battlePassTaskBars) Tap(bar->activeCollectButton.get());
  EXPECT_EQ(bonus->bonusAmountText->text(), "+5");
  Advance(0.95);
  EXPECT_FALSE(bonus->content->activeSelf());
  Advance(0.1);
  EXPECT_TRUE(bonus->content->activeSelf());
  EXPECT_TRUE(bonus->showAnimation->moveTween.IsActive()) << "it slides in";
  Advance(0.85);
  EXPECT_TRUE(bonus->content->activeSelf());
  EXPECT_FALSE(bonus->hideAnimation->moveTween.IsActive());
  Advance(0.1);
  EXPECT_TRUE(bonus->hideAnimation->moveTween.IsActive()) << "it starts leaving";
  Advance(0.4);
  EXPECT_FALSE(bonus->content->activeSelf());
}

TEST_F(BattlePassTasksWindowTest, ThePassButtonCarriesTheAlertWhileShownAndLeadsToThePass) {
  RunTasks();
  BattlePassUIProvider::IsPassAlertEnabled = true;
  BattlePassUIProvider::ShowTaskUI();
  auto alert = TasksWindow()->battlePassButtonAlert;
  EXPECT_TRUE(alert->activeSelf());
  TasksWindow()->Interrupted();
  EXPECT_TRUE(alert->activeSelf()) << "until the hide animation ends";
  Advance(0.5);
  EXPECT_FALSE(alert->activeSelf());
  BattlePassUIProvider::IsPassAlertEnabled = false;
  BattlePassUIProvider::ShowTaskUI();
  EXPECT_FALSE(alert->activeSelf());
  Tap(TasksWindow()->battlePassButton.get());
  EXPECT_FALSE(TasksWindow()->IsShown());
  EXPECT_TRUE(PassWindow()->IsShown());
}

}  // namespace BattlePassTesting
