// The pass screens as a player uses them, online in the truck with a season and a daily pass
// running: the daily pass's introduction answered with play, its first presentation scrolling the
// ladder until its close button comes, the rewards of reached levels presented one close tap after
// another; the season pass opened from its HUD button at the current level, a finished task
// collected in the tasks window, the reached level's free reward claimed, an Elite cell's offer
// bought on the store; closed and opened again, the claimed cells and the daily pass's level stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PassesFixture.h"
#include "engine/data/Json.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

namespace PlayTest {
namespace {

class PassScreensPlayTest : public PassesFixture {
 protected:
  static Core::UI::BattlePass::BattlePass_UI* PassWindow() {
    auto* w = PassUI().spawnedBattlePassMainUI.get();
    return Shown(w) ? w : nullptr;
  }
  static Core::UI::BattlePass::BattlePass_TaskUI* TasksWindow() {
    auto* w = PassUI().spawnedBattlePassTaskUI.get();
    return Shown(w) ? w : nullptr;
  }
  static Core::UI::DailyPass::DailyPass_RewardUI* RewardWindow() {
    auto* w = DailyUI().spawnedDailyPass_RewardUI.get();
    return Shown(w) ? w : nullptr;
  }
  static bool Tappable(const Engine::UI::Button* button) {
    return button && button->isActiveAndEnabled() && button->IsInteractable();
  }
  // The player waits for the button to answer, then taps it.
  void TapWhenTappable(Engine::UI::Button* button, double maxSeconds = 10.0) {
    CloseAdverts();
    ASSERT_TRUE(button);
    ASSERT_TRUE(RunUntil([&] { return Tappable(button); }, maxSeconds))
        << button->gameObject()->name() << " under " << (button->transform()->parent() ? button->transform()->parent()->gameObject()->name() : "")
        << (button->isActiveAndEnabled() ? " (shown)" : " (not shown)");
    Tap(button);
  }
  void CloseStepsTutorial() {
    auto* provider = StepsTutorialUIProvider::Instance;
    auto* steps = provider ? provider->spawnedStepsTutorialUI.get() : nullptr;
    ASSERT_TRUE(steps && steps->spawnedDownInfo);
    TapWhenTappable(steps->spawnedDownInfo->closeButton.get());
    ASSERT_TRUE(RunUntil([] { return !StepsShown(); }, 3.0));
  }

  // The player closes what the passes show: the steps tutorial, the season's tasks window and
  // window, the daily rewards and ladder.
  // A window may go by itself meanwhile (the introduction moves on), so a close is only tried.
  bool TryTap(Engine::UI::Button* button, double maxSeconds) {
    CloseAdverts();
    if (!RunUntil([&] { return Tappable(button); }, maxSeconds)) return false;
    Tap(button);
    return true;
  }
  void CloseThePassWindows() {
    for (int step = 0; step < 20 && (PassWindowUp() || RunUntil([this] { return PassWindowUp(); }, 1.0)); ++step) {
      if (StepsShown()) {
        auto* steps = StepsTutorialUIProvider::Instance->spawnedStepsTutorialUI.get();
        if (steps->spawnedDownInfo) TryTap(steps->spawnedDownInfo->closeButton.get(), 3.0);
      } else if (auto* tasksWindow = TasksWindow()) {
        TryTap(tasksWindow->closeButton.get(), 3.0);
      } else if (auto* passWindow = PassWindow()) {
        TryTap(passWindow->closeButton.get(), 3.0);
      } else if (RewardWindow()) {
        AnswerDailyRewards();
        if (HasFatalFailure()) return;
      } else if (auto* ladder = DailyUI().spawnedDailyPass_MainUI.get(); Shown(ladder)) {
        TryTap(ladder->hideButton.get(), 6.0);
      } else if (auto* intro = DailyUI().spawnedDailyPass_IntroductionUI.get(); Shown(intro)) {
        TryTap(intro->hideButton && intro->hideButton->isActiveAndEnabled() ? intro->hideButton.get() : intro->playButton.get(), 3.0);
      }
      Advance(0.5);
    }
    ASSERT_FALSE(PassWindowUp()) << "offer " << Shown(PassUI().spawnedBattlePassOfferUI.get()) << " steps " << StepsShown()
                                  << " pass " << (PassWindow() != nullptr) << " tasks " << (TasksWindow() != nullptr)
                                  << " intro " << Shown(DailyUI().spawnedDailyPass_IntroductionUI.get()) << " ladder "
                                  << Shown(DailyUI().spawnedDailyPass_MainUI.get()) << " reward " << (RewardWindow() != nullptr);
  }

  // The autopilot plays until `done`; a daily pass reward window that comes meanwhile is answered
  // by the player, each close tap presenting the next reward.
  bool PlayTo(const std::function<bool()>& done, double maxSeconds) {
    const double until = Engine::Time::time() + maxSeconds;
    while (Engine::Time::time() < until) {
      bool reached = false;
      {
        App::Autopilot pilot(*world, quiet);
        reached = Play(pilot, [&] { return done() || RewardWindow(); }, until - Engine::Time::time());
      }
      if (!reached) return false;
      if (RewardWindow()) AnswerDailyRewards();
      if (HasFatalFailure()) return false;
      if (done()) return true;
    }
    return false;
  }
  void AnswerDailyRewards() {
    auto* reward = RewardWindow();
    ASSERT_TRUE(reward && reward->rewardNameText);
    for (int presented = 0; presented < 10 && RewardWindow(); ++presented) {
      ASSERT_TRUE(RunUntil([&] { return Tappable(reward->closeButton.get()) || !RewardWindow(); }, 10.0)) << "the card lands";
      if (!RewardWindow()) break;
      CloseAdverts();
      rewardsPresented.push_back(reward->rewardNameText->text());
      const size_t waiting = reward->rewardsToShow.size();
      ASSERT_GT(waiting, 0u);
      Tap(reward->closeButton.get());
      // The next reward takes the card's place, or the window goes.
      EXPECT_EQ(reward->rewardsToShow.size(), waiting - 1);
      if (!reward->rewardsToShow.empty()) {
        EXPECT_TRUE(reward->spawnedConsumableItem) << "the next reward's card is presented";
        continue;
      }
      ASSERT_TRUE(RunUntil([&] { return !RewardWindow(); }, 5.0));
    }
    ASSERT_TRUE(RunUntil([] { return !RewardWindow(); }, 5.0));
  }

  std::vector<std::string> rewardsPresented;
};

TEST_F(PassScreensPlayTest, ThePlayerOpensClaimsAndBuysOnThePassScreensAndFindsThemAsLeftAfterARestart) {
  withStore = true;
  // The player collects the finished tasks in the tasks window: the autopilot leaves that button alone.
  quiet.openPassTasks = false;
  // The shipped configuration without the piggy bank, the no-ads offer and the leaderboard, whose
  // popups would come up over the passes' screens.
  auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
  ASSERT_TRUE(config);
  (*config)["game_config"]["PiggyBankData"] = R"({"isEnabled":false})";
  (*config)["game_config"]["NoAdsData"] = R"({"isEnabled":false})";
  auto board = Engine::Json::Parse((*config)["game_config"]["LeaderboardData"].get<std::string>(), "leaderboard");
  ASSERT_TRUE(board);
  for (auto& record : (*board)["leaderboardData"]) record["isEnable"] = false;
  (*config)["game_config"]["LeaderboardData"] = Engine::Json::Dump(*board);
  servedConfig = Engine::Json::Dump(*config);
  WritePassAreasPaid();
  Boot();
  if (HasFatalFailure()) return;

  // ---- The daily pass's introduction: the player taps play; its steps tutorial comes first.
  ASSERT_TRUE(PlayTo([] { return Shown(DailyUI().spawnedDailyPass_IntroductionUI.get()); }, 100.0));
  auto intro = DailyUI().spawnedDailyPass_IntroductionUI;
  TapWhenTappable(intro->playButton.get());
  if (HasFatalFailure()) return;
  if (RunUntil([] { return StepsShown(); }, 3.0)) CloseStepsTutorial();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return Shown(DailyUI().spawnedDailyPass_MainUI.get()); }, 5.0)) << "the ladder opens";
  auto ladder = DailyUI().spawnedDailyPass_MainUI;
  ASSERT_TRUE(ladder->scrollRect && ladder->scrollRect->content && ladder->hideButton);
  // The first presentation scrolls the ladder before its close button comes.
  const float firstY = ladder->scrollRect->content->anchoredPosition().y;
  float furthest = 0.0f;
  EXPECT_FALSE(Tappable(ladder->hideButton.get())) << "no way out while it presents";
  ASSERT_TRUE(RunUntil(
      [&] {
        furthest = std::max(furthest, std::fabs(ladder->scrollRect->content->anchoredPosition().y - firstY));
        return Tappable(ladder->hideButton.get());
      },
      8.0))
      << "its close button appears";
  EXPECT_GT(furthest, 10.0f) << "the ladder scrolled";
  TapWhenTappable(ladder->hideButton.get());
  ASSERT_TRUE(RunUntil([] { return !Shown(DailyUI().spawnedDailyPass_MainUI.get()); }, 3.0));
  EXPECT_TRUE(daily->IsCounting());
  const uint64_t filledBefore = daily->localSaveData.collectedCurrency;
  const int dailyLevelBefore = daily->GetCurrentLevel();

  // ---- The season pass: its HUD button comes and the player taps it. The first presentation
  // travels from the last level to the current one; the season's steps tutorial and the tasks
  // window follow, and the player closes them.
  ASSERT_TRUE(PlayTo([this] { return PassButtonShown() && Tappable(PassUI().spawnedBattlePassOpenButton->button.get()) && !PassWindowUp(); }, 300.0));
  TapWhenTappable(PassUI().spawnedBattlePassOpenButton->button.get());
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return PassWindow() != nullptr; }, 3.0));
  auto* window = PassWindow();
  ASSERT_TRUE(window->autoScroll && window->scrollRect && window->scrollRect->content);
  const float maxY = window->autoScroll->GetMaxScrollPosition();
  const float expected = std::clamp(window->autoScroll->TargetOf(pass->CurrentLevel()), 0.0f, maxY);
  ASSERT_TRUE(RunUntil([&] { return !window->autoScroll->scrollTween.IsActive() && std::fabs(window->scrollRect->content->anchoredPosition().y - expected) < 1.0f; }, 10.0))
      << "the list stops at the current level: " << window->scrollRect->content->anchoredPosition().y << " for " << expected;
  CloseThePassWindows();
  if (HasFatalFailure()) return;

  // ---- Finished tasks: the player collects them in the tasks window until the pass levels up.
  const int startLevel = pass->CurrentLevel();
  for (int round = 0; round < 8 && pass->CurrentLevel() == startLevel; ++round) {
    auto finished = [&] {
      for (auto* task : tasks->CurrentTasks())
        if (task->GetStatus() == BattlePass_TaskState::Completed) return true;
      return false;
    };
    ASSERT_TRUE(PlayTo([&] { return finished() || TasksWindow(); }, 600.0)) << "level " << pass->CurrentLevel() << " points " << pass->CurrentProgress() << " of " << pass->GetMaxProgressPerLevel(pass->CurrentLevel()) << " round " << round << [&] { std::string t; for (auto* task : tasks->CurrentTasks()) t += " " + task->uniqueID + "=" + std::to_string(static_cast<int>(task->GetStatus())); return t; }();
    if (!TasksWindow()) TapWhenTappable(PassUI().spawnedBattlePassTasksOpenButton->button.get());
    ASSERT_TRUE(RunUntil([] { return TasksWindow() != nullptr; }, 3.0));
    auto* taskWindow = TasksWindow();
    Core::UI::BattlePass::BattlePass_TaskBar* done = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const auto& bar : taskWindow->battlePassTaskBars)
            if (bar && bar->currentTask && bar->currentTask->GetStatus() == BattlePass_TaskState::Completed && Tappable(bar->activeCollectButton.get()))
              done = bar.get();
          return done != nullptr || !finished();
        },
        3.0));
    if (!done) {
      TapWhenTappable(taskWindow->closeButton.get());
      continue;
    }
    EXPECT_FALSE(done->inactiveCollectButton && done->inactiveCollectButton->gameObject()->activeInHierarchy())
        << "the active collect button shows";
    const int pointsBefore = pass->CurrentProgress(), levelBefore = pass->CurrentLevel();
    TapWhenTappable(done->activeCollectButton.get());
    ASSERT_TRUE(RunUntil([&] { return pass->CurrentProgress() != pointsBefore || pass->CurrentLevel() != levelBefore; }, 3.0))
        << "the task's points reach the pass";
    Advance(1.0);
    if (TasksWindow()) TapWhenTappable(TasksWindow()->closeButton.get());
    ASSERT_TRUE(RunUntil([] { return !TasksWindow(); }, 3.0));
  }
  const int reached = pass->CurrentLevel();
  ASSERT_GT(reached, startLevel) << "the collected tasks raised the pass level";

  // ---- The reached level's free reward: effect, completed look, the reward in its store.
  ASSERT_TRUE(RunUntil([this] { return !PassWindowUp(); }, 10.0));
  TapWhenTappable(PassUI().spawnedBattlePassOpenButton->button.get());
  ASSERT_TRUE(RunUntil([] { return PassWindow() != nullptr; }, 3.0));
  window = PassWindow();
  ASSERT_TRUE(RunUntil([&] { return !window->autoScroll->scrollTween.IsActive(); }, 5.0));
  auto* row = window->itemsBarsDictionary.at(reached).get();
  ASSERT_TRUE(row && row->itemsUI.size() == 3u);
  auto* free = row->itemsUI.back().get();  // Premium, Elite, Free
  ASSERT_EQ(free->itemData.itemState, BattlePass_ItemState::Available);
  const auto* item = pass->GetLevelData(reached)->items.back().get();
  ASSERT_TRUE(item);
  const size_t grantedBefore = passGranted.size();
  TapWhenTappable(free->getButton.get());
  if (HasFatalFailure()) return;
  EXPECT_EQ(free->itemData.itemState, BattlePass_ItemState::Completed);
  EXPECT_EQ(FreeCell(reached), BattlePass_ItemState::Completed);
  EXPECT_TRUE(free->completeVfx && free->completeVfx->isPlaying()) << "the claim bursts";
  for (const auto& shown : free->showOnComplete) EXPECT_TRUE(shown && shown->activeSelf()) << "the completed look";
  ASSERT_GT(passGranted.size(), grantedBefore);
  EXPECT_EQ(passGranted.back(), item->uniqueID) << "the reward went to its store";

  // ---- The same level's Elite cell (the pass opened again if the claim's reward took the screen):
  // its track's offer, bought on the store; the window's bought objects switch.
  Advance(1.0);
  if (!PassWindow()) {
    // What took the screen is answered as the player answers it.
    ASSERT_TRUE(PlayTo([this] { return Tappable(PassUI().spawnedBattlePassOpenButton->button.get()) && !PassWindowUp(); }, 30.0));
    TapWhenTappable(PassUI().spawnedBattlePassOpenButton->button.get());
    ASSERT_TRUE(RunUntil([] { return PassWindow() != nullptr; }, 3.0));
    window = PassWindow();
    ASSERT_TRUE(RunUntil([&] { return !window->autoScroll->scrollTween.IsActive(); }, 5.0));
    row = window->itemsBarsDictionary.at(reached).get();
  }
  auto* elite = row->itemsUI.at(1).get();
  ASSERT_TRUE(elite && elite->itemData.passType == BattlePassType::Elite);
  auto* objects = window->BattlePass_OffersRelativeObjects();
  ASSERT_TRUE(objects && objects->relativeObjectsMap.count(BattlePassType::Elite));
  auto* eliteObjects = objects->relativeObjectsMap.at(BattlePassType::Elite);
  for (const auto& o : eliteObjects->showOnPurchased) EXPECT_FALSE(o && o->activeSelf()) << "not bought yet";
  TapWhenTappable(elite->getButton.get());
  if (HasFatalFailure()) return;
  auto offer = PassUI().spawnedBattlePassOfferUI;
  ASSERT_TRUE(RunUntil([&] { return Shown(offer.get()); }, 3.0)) << "the Elite track's offer opens";
  EXPECT_EQ(offer->currentOfferType, BattlePassType::Elite);
  TapWhenTappable(offer->purchaseButton.get());
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([&] { return pass->HasPurchasedOffer(BattlePassType::Elite); }, 10.0)) << "bought on the store";
  ASSERT_TRUE(RunUntil([&] { return !Shown(offer.get()); }, 5.0)) << "the offer closes";
  for (const auto& o : eliteObjects->showOnPurchased) EXPECT_TRUE(o && o->activeSelf()) << "the bought objects show";
  for (const auto& o : eliteObjects->hideOnPurchased) EXPECT_FALSE(o && o->activeSelf()) << "and the others go";
  TapWhenTappable(window->closeButton.get());
  ASSERT_TRUE(RunUntil([this] { return !PassWindowUp(); }, 5.0));

  // ---- The daily pass's rewards: the money the player earns reaches a level whose reward window
  // the player answers.
  if (rewardsPresented.empty()) {
    ASSERT_TRUE(PlayTo([&] { return !rewardsPresented.empty(); }, 600.0)) << "a daily level is reached";
  }
  const int dailyLevel = daily->GetCurrentLevel();
  EXPECT_TRUE(dailyLevel > dailyLevelBefore || daily->localSaveData.collectedCurrency > filledBefore) << "the money earned fills the line";
  EXPECT_GE(dailyLevel, 1);

  // ---- Closed and opened again: the claimed cells stay completed, the daily pass goes on at its level.
  ASSERT_TRUE(RunUntil([this] { return !PassWindowUp(); }, 10.0));
  Advance(2.0);
  Reopen(60.0, true);
  if (HasFatalFailure()) return;
  daily = Service::Get<DailyPassController>();
  pass = Service::Get<BattlePass_Service>();
  EXPECT_EQ(FreeCell(reached), BattlePass_ItemState::Completed);
  EXPECT_TRUE(pass->HasPurchasedOffer(BattlePassType::Elite));
  EXPECT_EQ(daily->GetCurrentLevel(), dailyLevel);
  EXPECT_TRUE(RunUntil([&] { return daily->IsCounting(); }, 10.0)) << "the daily pass counts again";
  ASSERT_TRUE(RunUntil([this] { return PassButtonShown(); }, 10.0));
  CloseThePassWindows();
  if (HasFatalFailure()) return;
  TapWhenTappable(PassUI().spawnedBattlePassOpenButton->button.get());
  ASSERT_TRUE(RunUntil([] { return PassWindow() != nullptr; }, 3.0));
  EXPECT_EQ(PassWindow()->itemsBarsDictionary.at(reached)->itemsUI.back()->itemData.itemState, BattlePass_ItemState::Completed)
      << "the claimed cell shows completed";
}

}  // namespace
}  // namespace PlayTest
