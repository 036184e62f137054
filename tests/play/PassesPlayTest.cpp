// A player who has built the truck's first two tables and the coffee house's side room, played by
// the autopilot in the truck through the joystick and taps only. The daily pass starts its wait 5 s
// after the start and presents itself 80 s later; play opens its main window after its steps
// tutorial; the money the autopilot collects fills its levels, each paying and showing its reward.
// The season pass's buttons come 160 s after the start; the autopilot opens the pass, its steps
// tutorial and the tasks window follow; finished tasks are collected, the points raise the pass
// level and the free rewards pay under "business_pass", while a paid reward turns to its track's
// offer. Closed and opened again, both passes go on where they were, and the daily pass ends when
// its half hour is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PassesFixture.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"

namespace PlayTest {
namespace {

class PassesPlayTest : public PassesFixture {};

TEST_F(PassesPlayTest, BothPassesOpenFillAndPayAsTheAutopilotPlaysAndGoOnAfterARestartUntilTheDailyPassEnds) {
  WritePassAreasPaid();
  Boot();
  if (HasFatalFailure()) return;
  ASSERT_GE(dailyCreatedAt, 0.0);
  ASSERT_GE(passCreatedAt, 0.0);
  const uint64_t gemsAtStart = money->GetValue(CurrencyType::Gem);

  std::vector<std::string> dailyRewardsShown;
  double introAt = -1.0, dailyStepsAt = -1.0, dailyMainAt = -1.0, passButtonAt = -1.0, passShownAt = -1.0,
         passStepsAt = -1.0, tasksShownAt = -1.0;
  std::string dailyRewardPresented;
  // What a person sees on the screen, noted frame by frame while the autopilot plays.
  auto look = [&] {
    const double now = Engine::Time::time();
    if (introAt < 0.0 && Shown(DailyUI().spawnedDailyPass_IntroductionUI.get())) introAt = now;
    if (introAt >= 0.0 && dailyStepsAt < 0.0 && StepsShown()) dailyStepsAt = now;
    if (dailyStepsAt >= 0.0 && dailyMainAt < 0.0 && Shown(DailyUI().spawnedDailyPass_MainUI.get()) && !StepsShown()) dailyMainAt = now;
    // Each reward the window presents, as its name appears.
    if (auto* reward = DailyUI().spawnedDailyPass_RewardUI.get(); Shown(reward) && reward->rewardNameText) {
      const std::string& name = reward->rewardNameText->text();
      if (!name.empty() && name != dailyRewardPresented) dailyRewardsShown.push_back(name);
      dailyRewardPresented = name;
    } else {
      dailyRewardPresented.clear();
    }
    if (passButtonAt < 0.0 && PassButtonShown()) passButtonAt = now;
    if (passShownAt < 0.0 && Shown(PassUI().spawnedBattlePassMainUI.get())) {
      passShownAt = now;
      passFirstY = PassUI().spawnedBattlePassMainUI->scrollRect->content->anchoredPosition().y;
      passMaxY = PassUI().spawnedBattlePassMainUI->autoScroll->GetMaxScrollPosition();
    }
    if (passShownAt >= 0.0 && passStepsAt < 0.0 && StepsShown()) passStepsAt = now;
    if (passStepsAt >= 0.0 && tasksShownAt < 0.0 && Shown(PassUI().spawnedBattlePassTaskUI.get())) tasksShownAt = now;
  };

  {
    App::Autopilot pilot(*world, quiet);
    std::vector<std::string> said;
    pilot.print = [&](const std::string& line) { said.push_back(line); };
    auto lastSaid = [&] {
      std::string tail;
      for (size_t i = said.size() > 12 ? said.size() - 12 : 0; i < said.size(); ++i) tail += "\n  " + said[i];
      return tail;
    };
    auto play = [&](const std::function<bool()>& done, double seconds) {
      return Play(pilot,
                  [&] {
                    look();
                    return done();
                  },
                  seconds);
    };

    // ---- The daily pass: its wait starts 5 s after it was made and lasts 80 s.
    ASSERT_TRUE(play([&] { return introAt >= 0.0; }, 100.0)) << pilot.StatusLine() << lastSaid();
    EXPECT_NEAR(introAt - dailyCreatedAt, 85.0, 1.0);
    EXPECT_EQ(Sent("daily_pass_started"), 1);
    EXPECT_TRUE(daily->localSaveData.isGeneratedData);
    const int64_t dailyStartTicks = daily->localSaveData.startTime;
    // Next: the steps tutorial first, then the main window; the autopilot closes both.
    ASSERT_TRUE(play([&] { return dailyMainAt >= 0.0; }, 20.0)) << lastSaid();
    EXPECT_TRUE(daily->IsShowTutorial());
    EXPECT_EQ(Sent("daily_pass_showed"), 1);
    ASSERT_TRUE(play([&] { return !Shown(DailyUI().spawnedDailyPass_MainUI.get()); }, 10.0)) << lastSaid();
    EXPECT_TRUE(daily->IsCounting());

    // ---- The season pass: its buttons 160 s after the task service started its introduction.
    ASSERT_TRUE(play([&] { return passButtonAt >= 0.0; }, 200.0)) << pilot.StatusLine() << lastSaid();
    EXPECT_NEAR(passButtonAt - passCreatedAt, 160.0, 1.0);
    EXPECT_TRUE(pass->IsAvailable());
    EXPECT_EQ(Sent("battle_pass_started"), 1);
    // The autopilot opens it at its alert: the first presentation, the season's steps tutorial,
    // then the tasks window.
    ASSERT_TRUE(play([&] { return tasksShownAt >= 0.0; }, 60.0)) << lastSaid();
    EXPECT_GE(passFirstY, passMaxY) << "the first showing starts at the last level";
    EXPECT_GT(passMaxY, 0.0f);
    EXPECT_LT(passShownAt, passStepsAt);
    EXPECT_EQ(FreeCell(1), BattlePass_ItemState::Completed) << "the first level's free reward was taken";

    // ---- Tasks finish as it plays; collecting them raises the level, whose free reward it takes.
    ASSERT_TRUE(play([&] { return pass->CurrentLevel() >= 2 && FreeCell(2) == BattlePass_ItemState::Completed; }, 900.0))
        << pilot.StatusLine() << ", pass level " << pass->CurrentLevel() << ", points " << pass->CurrentProgress() << lastSaid();
    EXPECT_GE(Sent("battle_pass_task_completed"), 1);
    EXPECT_GE(Sent("battle_pass_task_reward_collected"), 1);
    EXPECT_GE(Sent("battle_pass_level_up"), 1);
    // Each free reward is granted under "business_pass" and pays its money.
    uint64_t freeMoney = 0;
    for (const int reached : {1, 2}) {
      auto* free = dynamic_cast<Core::ConsumableItems::CurrencyConsumableItem*>(pass->GetLevelData(reached)->items.back().get());
      ASSERT_TRUE(free);
      EXPECT_NE(std::find(passGranted.begin(), passGranted.end(), free->uniqueID), passGranted.end()) << free->uniqueID;
      freeMoney += free->currency.value;
    }
    EXPECT_GE(itemMoney, freeMoney);
    EXPECT_GE(Sent("battle_pass_reward_collected"), 2);

    // ---- Meanwhile the collected money filled daily pass levels, each paid and shown.
    ASSERT_TRUE(play([&] { return Sent("daily_pass_reward_collected") >= 2; }, 600.0))
        << pilot.StatusLine() << ", daily level " << daily->GetCurrentLevel() << lastSaid();
    EXPECT_GE(dailyRewardsShown.size(), 2u);
    EXPECT_GT(money->GetValue(CurrencyType::Gem), gemsAtStart) << "the daily rewards pay gems";
    ASSERT_TRUE(play([&] { return !PassWindowUp(); }, 30.0)) << lastSaid();
    EXPECT_EQ(daily->localSaveData.startTime, dailyStartTicks);
  }

  // ---- A paid reward the player has not bought: the claim answers no and the track's offer opens.
  ASSERT_TRUE(PassButtonShown());
  // The pass button stands in the HUD's right middle panel, second in its order.
  auto* hud = Core::UI::Providers::OnScreenUIProvider::Instance;
  ASSERT_TRUE(hud && hud->spawnedUI);
  EXPECT_EQ(PassUI().spawnedBattlePassOpenButton->transform()->parent(),
            hud->spawnedUI->panelSettingsMap.at(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Right)
                .partParent.get());
  EXPECT_EQ(PassUI().spawnedBattlePassOpenButton->SiblingIndex(), 1);
  // An offer window that came up by itself is closed first, as a player would.
  ASSERT_TRUE(RunUntil([&] { return !CloseOfferWindows(); }, 10.0));
  Tap(PassUI().spawnedBattlePassOpenButton->button.get());
  ASSERT_TRUE(RunUntil([&] { return Shown(PassUI().spawnedBattlePassMainUI.get()); }, 5.0));
  auto* premium = PassUI().spawnedBattlePassMainUI->itemsBarsDictionary.at(1)->itemsUI.front().get();  // Premium first
  ASSERT_TRUE(premium);
  ASSERT_EQ(premium->itemData.itemState, BattlePass_ItemState::Available);
  Tap(premium->getButton.get());
  auto offer = PassUI().spawnedBattlePassOfferUI;
  ASSERT_TRUE(Shown(offer.get()));
  EXPECT_EQ(offer->currentOfferType, BattlePassType::Premium) << "the Premium track's offer";
  EXPECT_EQ(premium->itemData.itemState, BattlePass_ItemState::Available);
  EXPECT_EQ(pass->GetLevelSaveData(1).itemsData.front().itemState, BattlePass_ItemState::Available);
  Tap(offer->closeButton.get());
  EXPECT_FALSE(Shown(offer.get()));
  Tap(PassUI().spawnedBattlePassMainUI->closeButton.get());
  EXPECT_FALSE(Shown(PassUI().spawnedBattlePassMainUI.get()));

  // ---- Closed and opened again a minute later: the season, its level, its points, the task set
  // with its progress and the daily pass go on.
  const std::string season = pass->CurrentData()->uniqueID;
  const int level = pass->CurrentLevel(), points = pass->CurrentProgress();
  std::map<std::string, std::pair<BattlePass_TaskState, float>> set;
  for (auto* task : tasks->CurrentTasks()) set[task->uniqueID] = {task->GetStatus(), task->GetProgressValue()};
  const auto dailyBefore = daily->localSaveData;
  for (const char* key : {"battle_pass_service", "battle_pass_task_service", "DailyPassData"})
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(key)) << key;
  Reopen(60.0, false);
  ASSERT_FALSE(HasFatalFailure());
  daily = Service::Get<DailyPassController>();
  pass = Service::Get<BattlePass_Service>();
  tasks = Service::Get<BattlePass_TaskService>();
  ASSERT_TRUE(pass->IsAvailable());
  EXPECT_EQ(pass->CurrentData()->uniqueID, season);
  EXPECT_EQ(pass->CurrentLevel(), level);
  EXPECT_EQ(pass->CurrentProgress(), points);
  std::map<std::string, std::pair<BattlePass_TaskState, float>> restored;
  for (auto* task : tasks->CurrentTasks()) restored[task->uniqueID] = {task->GetStatus(), task->GetProgressValue()};
  EXPECT_EQ(restored, set);
  EXPECT_TRUE(daily->localSaveData.isGeneratedData);
  EXPECT_EQ(daily->localSaveData.startTime, dailyBefore.startTime);
  EXPECT_EQ(daily->localSaveData.currentLevel, dailyBefore.currentLevel);
  EXPECT_EQ(daily->localSaveData.collectedCurrency, dailyBefore.collectedCurrency);
  EXPECT_EQ(Sent("daily_pass_started"), 1) << "no new pass";

  // ---- The autopilot plays on until the daily pass's half hour is up.
  events.clear();
  App::Autopilot pilot(*world, quiet);
  const double limit = 1800.0 - static_cast<double>(world->clock().UtcNowTicks() - dailyBefore.startTime) / Engine::kTicksPerSecond;
  ASSERT_TRUE(Play(pilot, [&] { return Sent("daily_pass_finished") == 1; }, limit + 30.0)) << pilot.StatusLine();
  const double lasted = static_cast<double>(world->clock().UtcNowTicks() - dailyBefore.startTime) / Engine::kTicksPerSecond;
  EXPECT_NEAR(lasted, 1800.0, 2.0);
  EXPECT_FALSE(daily->localSaveData.isGeneratedData);
  EXPECT_FALSE(daily->IsCounting());
}

}  // namespace
}  // namespace PlayTest
