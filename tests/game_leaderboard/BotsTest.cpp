/*
 * Checks how a leaderboard bot's goal grows, both from the time the game was closed and from the
 * income windows that close while it runs. The fixture owns the three services the tests work with
 * and registers them with the locator; StartBot then puts a copy of a tuned behavior into a
 * two-character contest. From there tests change the goal by advancing time or calling
 * CloseWindow, and read it through Goal() and the reports counter. The next area's cost lives in
 * the global data, so it has to be set again whenever the services are rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "game/Core/Income/IncomeCounter.h"
#include "game/Features/LeaderBoard/ConsumableItems/ConsumableItemsBotBehavior.h"
#include "game/Features/LeaderBoard/Foundation/Bots/LeaderboardBotsData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace LeaderboardTests {
namespace {

using namespace Features::Leaderboard::ConsumableItems;
using Features::Leaderboard::Foundation::Data::IconLeaderboardCharacterData;
using TimeType = Core::Income::IncomeCounter::TimeType;

class BotsTest : public LeaderboardTest {
 protected:
  void SetUp() override {
    LeaderboardTest::SetUp();
    Services();
  }
  // The bot goes first, while the services and the contest it was started with still exist.
  void TearDown() override {
    bot.reset();
    DropServices();
    LeaderboardTest::TearDown();
  }
  // The locator is handed plain pointers; ownership stays with the fixture's unique_ptrs.
  void Services() {
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    income = std::make_unique<Core::Income::IncomeCounter>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(income.get());
  }
  // Releases in the reverse of the order in which Services creates.
  void DropServices() {
    income.reset();
    currency.reset();
    globalData.reset();
  }
  void SetNextAreaCost(uint64_t cost) {
    globalData->saveData->nextSpendAreaCost.SetValue({Infrastructure::Currencies::CurrencyType::BlueMoney, cost});
  }
  // A contest of this bot's character (goal `start`) and the player; the bot reports into `reports`.
  void StartBot(std::unique_ptr<ConsumableItemsBotBehavior> kind, uint64_t start = 0) {
    work.leaderboardCharacterData = {me, player};
    work.playerData = player;
    work.goalProgress = {{me, start}, {player, 0}};
    // The bot that runs is the copy, so tuning set on the original takes effect only if GetCopy
    // carries it over. The release and cast pass ownership on to bot under its concrete base type.
    auto copy = kind->GetCopy();
    bot.reset(static_cast<ConsumableItemsBotBehavior*>(copy.release()));
    bot->Init(ConsumableItemsBotBehaviorData{}, me, &work, [this](auto*) { ++reports; });
  }
  // Plays the end of an income window. Both totals are written before the event is raised, because
  // the event carries the income entry alone and the video average can be had only from the
  // counter.
  void CloseWindow(TimeType type, uint64_t collected, uint64_t averageRV = 0) {
    income->incomeToCalculate[type].lastCalculatedValue = collected;
    income->rvToCalculate[type].avarageCalculatedValue = averageRV;
    income->OnIncomeCalculated.Invoke(type, income->incomeToCalculate[type]);
  }
  // Needs StartBot to have run: the result of FindGoal is dereferenced unchecked.
  uint64_t Goal() { return work.FindGoal(me)->Value; }

  const IconLeaderboardCharacterData me{"Rex", 0}, player{"Me", 1};
  // Declared before bot, which is given its address, so it is destroyed after it.
  ConsumableItemsBotBehavior::Work work;
  std::unique_ptr<ConsumableItemsBotBehavior> bot;
  int reports = 0;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::Income::IncomeCounter> income;
};

TEST_F(BotsTest, CatchUpFollowsTheTimeAway) {
  struct Case {
    double away;
    uint64_t gain;  // 10 per second away, capped at max
  };
  // min 100 s, max 1000 s; a tenth of the 6,000 next-area cost per 60 s window.
  const std::vector<Case> cases = {{50, 0}, {300, 3000}, {3000, 10000}, {6000, 0}};
  for (const auto& c : cases) {
    Advance(1.5);  // the clock has saved itself
    // The services are dropped before the reopening and built anew after it, so the bot starts in
    // a session with fresh ones.
    DropServices();
    Reopen(c.away);
    Services();
    SetNextAreaCost(6000);
    reports = 0;
    auto kind = std::make_unique<ConsumableItemsBotBehavior>();
    kind->minMaxCalculatedOfflineTime_seconds = {100, 1000};
    kind->offlineProgressionCoefMultiplier = {0.1f, 0.1f};
    StartBot(std::move(kind), 40);
    Advance(0.2);
    // The start value of 40 shows that the gain is added and does not replace the goal. The
    // tolerance of 20 equals two seconds of gain.
    EXPECT_NEAR(static_cast<double>(Goal()), 40.0 + c.gain, 20.0) << c.away;
    EXPECT_EQ(reports, c.gain ? 1 : 0) << c.away;
    bot.reset();
  }
}

TEST_F(BotsTest, AWindowWithoutLengthGivesNoCatchUp) {
  Advance(1.5);
  DropServices();
  Reopen(300);
  Services();
  SetNextAreaCost(6000);
  // 300 s away would otherwise earn 3000, as in the catch-up table, so the missing window length
  // is the one cause of the zero gain.
  income->timeTypeValues.erase(TimeType::OneMinute);
  auto kind = std::make_unique<ConsumableItemsBotBehavior>();
  kind->minMaxCalculatedOfflineTime_seconds = {100, 1000};
  kind->offlineProgressionCoefMultiplier = {0.1f, 0.1f};
  StartBot(std::move(kind), 40);
  Advance(0.2);
  EXPECT_EQ(Goal(), 40u);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no length"));
}

TEST_F(BotsTest, EachWindowAddsAShareOfThePlayersIncome) {
  struct Case {
    const char* name;
    uint64_t collected, nextArea;
    uint64_t low, high;
  };
  // The share is 50 to 70 percent. 1000 collected gives 500 to 700, although a tenth of the next
  // area would be 9000, so collected money takes precedence. With nothing collected the base is
  // 5000 / 10 = 500, which gives 250 to 350.
  const std::vector<Case> cases = {
      {"collected money", 1000, 90000, 500, 700},
      {"nothing collected: a tenth of the next area", 0, 5000, 250, 350},
  };
  for (const auto& c : cases) {
    SetNextAreaCost(c.nextArea);
    StartBot(std::make_unique<CrowdConsumableItemBotBehavior>());
    Advance(1.1);
    EXPECT_EQ(bot->nickname, "Rex");
    // Read after the advance, so that the difference covers the closed window alone.
    const uint64_t before = Goal();
    reports = 0;
    CloseWindow(TimeType::OneMinute, c.collected);
    EXPECT_GE(Goal() - before, c.low) << c.name;
    EXPECT_LE(Goal() - before, c.high) << c.name;
    EXPECT_EQ(bot->lastAddedValue, Goal() - before);
    EXPECT_EQ(reports, 1);
    for (auto other : {TimeType::OneSecond, TimeType::FiveMinute, TimeType::QuarterSecond}) CloseWindow(other, 5000);
    EXPECT_EQ(reports, 1) << "other windows are ignored";
  }
}

// Goals are unsigned, so taking more than the 900 present would wrap to a huge number unless the
// result is held at zero.
TEST_F(BotsTest, ManyVideosShrinkTheGoalButNeverBelowZero) {
  SetNextAreaCost(5000);
  StartBot(std::make_unique<LeaderConsumableItemBotBehavior>(), 900);
  Advance(1.1);
  CloseWindow(TimeType::OneMinute, 1000, 100);
  EXPECT_EQ(Goal(), 0u);
}

TEST_F(BotsTest, ACopyKeepsTheTuningAndStartsFresh) {
  OpponentConsumableItemBotBehavior kind;
  kind.lastAddedValue = 77;
  kind.nickname = "old";
  kind.onlineProgressionCoef = {0.2f, 0.3f};
  kind.updateTimeType = TimeType::FiveMinute;
  auto copy = kind.GetCopy();
  // The cast proves that the copy keeps its own class, not just the base part. The last added
  // value and nickname belong to a run and are cleared; the coefficients and window type are
  // tuning and stay.
  auto* bot = dynamic_cast<OpponentConsumableItemBotBehavior*>(copy.get());
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->EditorNickSufix(), "Opponent");
  EXPECT_EQ(bot->lastAddedValue, 0u);
  EXPECT_EQ(bot->nickname, "");
  EXPECT_EQ(bot->onlineProgressionCoef, Engine::Vector2(0.2f, 0.3f));
  EXPECT_EQ(bot->updateTimeType, TimeType::FiveMinute);
}

TEST_F(BotsTest, NicknameImportKeepsShortPiecesWithoutSpaces) {
  Features::Leaderboard::Foundation::Bots::LeaderboardBotsData pools;
  pools.possibleNicknames = {"stale"};
  // Spaces are removed before the length is judged: the spaced line shrinks to 20 letters and
  // stays, while the 21-letter line is left out. The empty line remains as an empty name, and the
  // old list is replaced.
  pools.ParceNicknames("Big Tom\n\nabcdefghijklmnopqrstu\n a b c d e f g h i j k l m n o p q r s t \nZed");
  EXPECT_EQ(pools.PossibleNicknames(), (std::vector<std::string>{"BigTom", "", "abcdefghijklmnopqrst", "Zed"}));
}

}  // namespace
}  // namespace LeaderboardTests
