#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Features/LeaderBoard/ConsumableItems/Goal/MoneyGoalHelper.h"
#include "game/Features/LeaderBoard/ConsumableItems/RewardHandle/ConsumableItemRewardHandler.h"
#include "game/Features/LeaderBoard/Foundation/Data/RewardData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace LeaderboardTests {
namespace {

using Features::Leaderboard::ConsumableItems::ConsumableItemRewardHandler;
using Features::Leaderboard::ConsumableItems::MoneyGoalHelper;
using Features::Leaderboard::Foundation::Data::IconLeaderboardCharacterData;
using Features::Leaderboard::Foundation::Data::LeagueData;
using Features::Leaderboard::Foundation::Data::RewardData;
using Infrastructure::Currencies::CurrencyType;

struct Part {
  int league, maxUse;
  char reward;
};

// Reward data over letters, with leagues 0..maxLeague in its league data.
std::unique_ptr<RewardData<char>> Rewards(const std::vector<Part>& parts, LeagueData& leagues, int maxLeague) {
  leagues.leagueData.clear();
  for (int i = maxLeague; i >= 0; --i) leagues.leagueData.push_back({"L" + std::to_string(i), i});
  auto data = std::make_unique<RewardData<char>>();
  data->workLeagueData = Engine::Ptr<LeagueData>(&leagues);
  for (const auto& p : parts) data->rewards.push_back({p.league, p.maxUse, p.reward});
  return data;
}

using RewardsTest = LeaderboardTest;

TEST_F(RewardsTest, PlacesTakeRewardsLeagueByLeague) {
  struct Case {
    const char* name;
    std::vector<Part> parts;
    int maxLeague, places;
    std::string rewards;
    std::vector<int> leagues;
  };
  const std::vector<Case> cases = {
      {"the worked example", {{0, 1, 'A'}, {0, 2, 'B'}, {1, 2, 'C'}, {2, 5, 'D'}}, 2, 6, "ABBCCD", {0, 0, 0, 1, 1, 2}},
      {"a part with no uses", {{0, 0, 'A'}, {0, 1, 'B'}, {1, 1, 'C'}}, 1, 2, "BC", {0, 1}},
      {"a league without parts is skipped", {{0, 1, 'A'}, {2, 2, 'C'}}, 2, 3, "ACC", {0, 2, 2}},
      {"later parts of a league wait their turn", {{1, 1, 'X'}, {0, 1, 'A'}, {0, 1, 'B'}}, 1, 3, "ABX", {0, 0, 1}},
      {"places past the data stop at the top league", {{0, 1, 'A'}, {1, 1, 'B'}}, 1, 4, std::string("AB\0\0", 4), {0, 1, 1, 1}},
      {"no places", {{0, 1, 'A'}}, 0, 0, "", {}},
  };
  for (const auto& c : cases) {
    LeagueData leagues;
    auto data = Rewards(c.parts, leagues, c.maxLeague);
    const auto rewards = data->BuildRewardsList(c.places);
    EXPECT_EQ(std::string(rewards.begin(), rewards.end()), c.rewards) << c.name;
    EXPECT_EQ(data->BuildLeagueList(c.places), c.leagues) << c.name;
    EXPECT_EQ(data->rewards.front().maxUseCount, c.parts.front().maxUse) << "authored counts untouched: " << c.name;
  }
}

TEST_F(RewardsTest, RewardDataWithoutLeaguesRewardsNobody) {
  auto data = std::make_unique<RewardData<char>>();
  data->rewards.push_back({0, 5, 'A'});
  EXPECT_EQ(data->BuildRewardsList(2), (std::vector<char>{'\0', '\0'}));
  EXPECT_EQ(data->BuildLeagueList(2), (std::vector<int>{0, 0}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no leagues"));
}

TEST_F(RewardsTest, LeagueLookupsTakeTheFirstMatch) {
  LeagueData leagues;
  auto mark = std::make_shared<Engine::Rendering::Sprite>();
  leagues.leagueData = {{"Bronze", 2}, {"Silver", 5}, {"Bronze", 7}};
  leagues.leagueData[1].leagueMarkIcon = mark;
  EXPECT_EQ(leagues.GetMinLeagueIndex(), 2);
  EXPECT_EQ(leagues.GetMaxLeagueIndex(), 7);
  EXPECT_EQ(leagues.GetLeagueIndex("Bronze"), 2);
  EXPECT_EQ(leagues.GetLeagueName(5), "Silver");
  EXPECT_EQ(leagues.GetLeagueMarkIcon("Silver"), mark);
  EXPECT_EQ(leagues.GetLeagueMarkIcon(5), mark);
  EXPECT_EQ(leagues.GetLeagueName(3), std::nullopt);
  EXPECT_EQ(leagues.GetLeagueIndex("bronze"), std::nullopt) << "names compare exactly";
  EXPECT_EQ(leagues.GetLeagueBarBG(9), nullptr);
  EXPECT_EQ(LeagueData{}.GetMinLeagueIndex(), std::nullopt);
}

class GoalAndGrantTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
  }
  void TearDown() override {
    inventory.reset();
    LeaderboardTest::TearDown();
  }
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::ConsumableItems::ConsumableItemsDataStore> inventory;
};

TEST_F(GoalAndGrantTest, OnlyMainMoneyCountsForThePlayersGoal) {
  MoneyGoalHelper::Work work;
  const IconLeaderboardCharacterData bot{"Rex", 1}, player{"Me", 2};
  work.leaderboardCharacterData = {bot, player};
  work.playerData = player;
  work.goalProgress = {{bot, 40}, {player, 5}};
  MoneyGoalHelper helper;
  std::vector<uint64_t> reported;
  helper.OnCharacterGoalChange.Add([&](const IconLeaderboardCharacterData& who, uint64_t goal) {
    EXPECT_EQ(who, player);
    reported.push_back(goal);
  });
  helper.Init(&work);
  currency->Add(CurrencyType::BlueMoney, 100, "any_tag");
  currency->Add(CurrencyType::BlueMoney, 20, "currency_income_in_app_purchase");
  for (auto other : {CurrencyType::Gem, CurrencyType::Bill, CurrencyType::AdTicket, CurrencyType::Energy}) currency->Add(other, 7, "x");
  EXPECT_EQ(reported, (std::vector<uint64_t>{105, 125}));
  EXPECT_EQ(work.goalProgress[0].Value, 40u);
  EXPECT_EQ(work.goalProgress[1].Value, 125u);
  helper.Init(&work);
  currency->Add(CurrencyType::BlueMoney, 1, "x");
  EXPECT_EQ(reported.size(), 3u) << "a second Init does not subscribe twice";
}

TEST_F(GoalAndGrantTest, AGrantUsesEachItemAndLeavesTheInventoryAsItWas) {
  Core::ConsumableItems::CurrencyConsumableItem money;
  money.uniqueID = "money";
  money.currency = {CurrencyType::BlueMoney, 1000};
  Core::ConsumableItems::GemCurrencyConsumableItem gems;
  gems.uniqueID = "gems";
  gems.currency = {CurrencyType::Gem, 50};
  inventory = std::make_unique<Core::ConsumableItems::ConsumableItemsDataStore>();
  inventory->allConsumableItems.emplace_back(&money);
  inventory->allConsumableItems.emplace_back(&gems);
  locator->Register(inventory.get());
  const uint64_t moneyBefore = currency->GetValue(CurrencyType::BlueMoney), gemsBefore = currency->GetValue(CurrencyType::Gem);
  ConsumableItemRewardHandler handler({&money, &gems, &money, nullptr});
  handler.ProcessReward();
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), moneyBefore + 2000);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gemsBefore + 50);
  EXPECT_EQ(inventory->Count(&money), 0u);
  EXPECT_EQ(inventory->Count(&gems), 0u);
}

}  // namespace
}  // namespace LeaderboardTests
