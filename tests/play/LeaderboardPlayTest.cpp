// The leaderboard in the truck, online, with the loopback publisher serving a short contest: once
// the second table's area is open and its wait has passed, a contest of 100 characters starts; the
// main window plays its first show and the autopilot closes it; the HUD button shows the place;
// the money the hero collects raises the player's goal; at the contest's end the reward window
// shows the final place and a tap on its button settles it and the windows go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/TimeLeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardButtonUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"

namespace PlayTest {
namespace {

using Features::Leaderboard::ConsumableItems::LeaderboardConsumableItemsCreator;
using Features::Leaderboard::Foundation::Core::LeaderboardService;

class LeaderboardPlayTest : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  }
  // The shipped configuration with a contest of `workSeconds`, short waits and pauses.
  static std::string ShortContests(int workSeconds) {
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return {};
    auto board = Engine::Json::Parse((*config)["game_config"]["LeaderboardData"].get<std::string>(), "leaderboard");
    if (!board) return {};
    auto& local = (*board)["leaderboardData"][0]["localLeaderboardData"];
    local["workTime_seconds"] = workSeconds;
    local["delayBetweenLeaderboards"] = 5;
    local["timeToShowAfterFirstArea_seconds"] = 5;
    local["timeToShowOnTargetAreaPurchased_seconds"] = 3;
    (*config)["game_config"]["LeaderboardData"] = Engine::Json::Dump(*board);
    return Engine::Json::Dump(*config);
  }
  static LeaderboardConsumableItemsCreator* Creator() {
    auto* service = Service::Get<LeaderboardService>();
    if (!service || service->allCreators.empty()) return nullptr;
    return dynamic_cast<LeaderboardConsumableItemsCreator*>(service->allCreators.front());
  }
};

TEST_F(LeaderboardPlayTest, AContestStartsAfterTheAreaFollowsTheMoneyAndPaysAtItsEnd) {
  servedConfig = ShortContests(420);
  ASSERT_FALSE(servedConfig.empty());
  BootToTruck();
  if (HasFatalFailure()) return;
  auto* creator = Creator();
  ASSERT_TRUE(creator);
  App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  ASSERT_TRUE(Play(pilot, [&] { return creator->IsStarted(); }, 900.0)) << pilot.StatusLine();
  auto& work = creator->LeaderboardData();
  EXPECT_EQ(work.leaderboardCharacterData.size(), 100u);
  EXPECT_EQ(creator->bots.size(), 99u);
  auto main = creator->spawnedConsumableItemMainUI;
  ASSERT_TRUE(main);
  // The first show: the click catcher is up while the bars come in and the list scrolls.
  ASSERT_TRUE(RunUntil([&] { return main->isInited && main->IsAnimating(); }, 5.0));
  EXPECT_TRUE(main->fullScreenClickCatcher->gameObject()->activeSelf());
  auto button = creator->spawnedConsumableItemOnScreenButtonUI;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->playerPlaceText->text(), "#" + std::to_string(creator->PlayerPlace()));
  // The autopilot reads and closes the window, then plays on.
  ASSERT_TRUE(Play(pilot, [&] { return main && !main->IsOpen(); }, 30.0));
  const int placeBefore = creator->PlayerPlace();
  ASSERT_TRUE(Play(pilot, [&] { return work.FindGoal(work.playerData)->Value > 0; }, 300.0)) << pilot.StatusLine();
  EXPECT_LE(creator->PlayerPlace(), placeBefore);
  EXPECT_EQ(button->playerPlaceText->text(), "#" + std::to_string(creator->PlayerPlace()));
  EXPECT_NE(App::Autopilot::LeaderboardPlace(), "");
  // The end: the reward window comes and the autopilot settles it.
  ASSERT_TRUE(Play(pilot, [&] { return !creator->IsStarted(); }, 600.0)) << pilot.StatusLine();
  auto reward = creator->spawnedRewardUI;
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->placeText->text(), std::to_string(creator->PlayerPlace()));
  ASSERT_TRUE(Play(pilot, [&] { return !creator->spawnedRewardUI; }, 60.0)) << "collected or continued, the window goes";
  EXPECT_FALSE(creator->spawnedConsumableItemMainUI);
  EXPECT_FALSE(creator->spawnedConsumableItemOnScreenButtonUI);
  EXPECT_TRUE(creator->saveData.pendingReward.empty());
}

TEST_F(LeaderboardPlayTest, AContestGoesOnAcrossARestartAndARewardLeftOpenArrivesAtTheNextStart) {
  servedConfig = ShortContests(900);
  ASSERT_FALSE(servedConfig.empty());
  BootToTruck();
  if (HasFatalFailure()) return;
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(pilot, [&] { return Creator()->IsStarted(); }, 900.0)) << pilot.StatusLine();
    ASSERT_TRUE(Play(pilot, [&] { return Creator()->PlayerPlace() <= 10; }, 400.0)) << pilot.StatusLine();
  }
  auto before = Creator()->LeaderboardData();
  // Ten minutes later on the UTC clock: the same characters, the bots caught up, the timer on.
  Reopen(600.0, true);
  if (HasFatalFailure()) return;
  auto* creator = Creator();
  ASSERT_TRUE(RunUntil([&] { return creator->IsStarted() && creator->bots.size() == 99; }, 5.0));
  auto& work = creator->LeaderboardData();
  auto names = [](const auto& data) {
    std::vector<std::string> out;
    for (const auto& c : data.leaderboardCharacterData) out.push_back(c.nickname + "#" + std::to_string(c.characterIconIndex));
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(work), names(before));
  EXPECT_EQ(work.playerData, before.playerData);
  Advance(1.0);
  uint64_t grown = 0;
  for (const auto& part : work.goalProgress)
    if (const auto* old = before.FindGoal(part.Key); old && part.Value > old->Value) ++grown;
  EXPECT_GT(grown, 0u) << "the bots' catch-up for the time away";
  // The end comes while the game runs; the game closes on the reward window.
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(pilot, [&] { return !creator->IsStarted(); }, 900.0)) << pilot.StatusLine();
  }
  ASSERT_TRUE(creator->spawnedRewardUI);
  const auto pending = creator->saveData.pendingReward;
  ASSERT_FALSE(pending.empty()) << "a place in the top ten pays";
  const uint64_t gems = money->GetValue(CurrencyType::Gem);
  Reopen(10.0, true);
  if (HasFatalFailure()) return;
  EXPECT_GT(money->GetValue(CurrencyType::Gem), gems) << "granted at the next start";
  EXPECT_TRUE(Creator()->saveData.pendingReward.empty());
  EXPECT_FALSE(Creator()->IsStarted());
  // The pause of 5 s after the end ran out while the game was closed: the next contest follows
  // once the open area's wait has passed.
  ASSERT_TRUE(RunUntil([&] { return Creator()->IsStarted(); }, 15.0)) << "a later contest after the pause";
}

}  // namespace
}  // namespace PlayTest
