#include <gtest/gtest.h>

#include <set>

#include "ContestFixture.h"
#include "engine/core/Log.h"
#include "game/Features/Conditions/Nodes/Conditions/HasSavableTimerCondition.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/AndNode.h"
#include "game/Features/LeaderBoard/Foundation/Core/AfterAreaStartLeaderboardRemoteHandler.h"

namespace LeaderboardTests {
namespace {

using Features::Leaderboard::Foundation::Data::IconLeaderboardCharacterData;

TEST_F(ContestTest, ANewContestRanksNinetyNineBotsAboveThePlayer) {
  auto& c = StartRun();
  EXPECT_TRUE(c.IsWatching());
  Advance(3);
  EXPECT_FALSE(c.IsStarted()) << "the start condition is closed";
  StartContest();
  ASSERT_TRUE(c.IsStarted());
  EXPECT_FALSE(c.IsWatching());
  EXPECT_EQ(gate->resets, 1) << "the tree is reset right after the check that started the contest";
  auto& work = Work();
  ASSERT_EQ(work.leaderboardCharacterData.size(), 100u);
  EXPECT_EQ(c.bots.size(), 99u);
  EXPECT_EQ(work.playerData.nickname, "Me");
  EXPECT_EQ(work.leaderboardCharacterData.back(), work.playerData);
  EXPECT_EQ(c.PlayerPlace(), 100);
  EXPECT_EQ(GoalOf(work.playerData), 0u);
  EXPECT_GE(work.playerData.characterIconIndex, 0);
  std::set<std::string> names;
  for (size_t i = 0; i + 1 < work.leaderboardCharacterData.size(); ++i) {
    const auto& bot = work.leaderboardCharacterData[i];
    names.insert(bot.nickname);
    EXPECT_GE(GoalOf(bot), 300u);
    EXPECT_LE(GoalOf(bot), 1500u);
    EXPECT_TRUE(bot.characterIcon) << "icons are looked up from their index";
    if (i > 0) {
      EXPECT_GE(GoalOf(work.leaderboardCharacterData[i - 1]), GoalOf(bot)) << "highest first";
    }
  }
  EXPECT_EQ(names.size(), 99u);
  EXPECT_EQ(work.rewardsList.size(), 100u);
  EXPECT_EQ(work.leagueList.front(), 0);
  EXPECT_EQ(work.leagueList.back(), 2);
  const auto saved = Saved();
  EXPECT_TRUE(saved.isStarted);
  EXPECT_EQ(saved.leaderboardData.goalProgress.size(), 100u);
  ASSERT_EQ(service->saveData.creatorsToAutoInit.size(), 1u);
  EXPECT_EQ(service->saveData.creatorsToAutoInit[0].usedIDToCreate, "cup_settings");
  gate->open = false;
  Advance(5);
  EXPECT_EQ(service->saveData.creatorsToAutoInit.size(), 1u) << "one contest per run";
}

TEST_F(ContestTest, MoneyRaisesThePlayersGoalAndPlace) {
  auto& c = StartRun();
  StartContest();
  int raised = 0;
  c.OnCharacterGoalChange.Add([&](auto*, auto&) { ++raised; });
  currency->Add(CurrencyType::BlueMoney, 1000, "any");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(GoalOf(Work().playerData), 1000u);
  EXPECT_LT(c.PlayerPlace(), 100);
  EXPECT_EQ(Work().leaderboardCharacterData[static_cast<size_t>(c.PlayerPlace() - 1)], Work().playerData);
  EXPECT_EQ(Saved().leaderboardData.FindGoal(Work().playerData)->Value, 1000u) << "saved after every change";
  currency->Add(CurrencyType::BlueMoney, 100000, "any");
  EXPECT_EQ(c.PlayerPlace(), 1);
}

TEST_F(ContestTest, BotReportsAreCountedByReportsNotBots) {
  auto& c = StartRun(Remote(4));
  StartContest();
  ASSERT_EQ(c.bots.size(), 3u);
  int raised = 0;
  c.OnCharacterGoalChange.Add([&](auto*, auto&) { ++raised; });
  auto* first = c.bots[0].get();
  c.OnBotNeedUpdate(first);
  c.OnBotNeedUpdate(first);
  EXPECT_EQ(raised, 0);
  c.OnBotNeedUpdate(first);
  EXPECT_EQ(raised, 1) << "three reports of one bot complete a batch of three bots";
  EXPECT_TRUE(c.botsNeedUpdate.empty());
}

TEST_F(ContestTest, AReloadedContestKeepsItsCharactersAndRebuildsItsPlaces) {
  StartRun();
  StartContest();
  currency->Add(CurrencyType::BlueMoney, 700, "any");
  auto before = Work();
  assets->rewards.rewards[1].maxUseCount = 4;  // the authored data changed between runs
  auto& c = ReopenRun(60);
  Advance(1.2);
  ASSERT_TRUE(c.IsStarted());
  EXPECT_FALSE(c.IsWatching()) << "a started contest resumes at once";
  auto& work = Work();
  EXPECT_EQ(work.leaderboardCharacterData, before.leaderboardCharacterData);
  EXPECT_EQ(work.playerData, before.playerData);
  for (const auto& character : before.leaderboardCharacterData) EXPECT_EQ(GoalOf(character), before.FindGoal(character)->Value);
  EXPECT_EQ(work.leagueList[4], 0) << "the rewards per place follow the current data";
  EXPECT_EQ(c.bots.size(), 99u);
  EXPECT_EQ(service->saveData.creatorsToAutoInit.size(), 1u) << "a reload is no new contest";
}

TEST_F(ContestTest, TheContestEndsOnItsTimerAndPaysAtTheCollect) {
  auto& c = StartRun();
  StartContest();
  currency->Add(CurrencyType::BlueMoney, 1000000, "any");
  ASSERT_EQ(c.PlayerPlace(), 1);
  Advance(601);
  EXPECT_FALSE(c.IsStarted());
  const auto saved = Saved();
  EXPECT_FALSE(saved.isStarted) << "saved as ended before the reward is collected";
  EXPECT_EQ(saved.pendingReward, (std::vector<std::string>{"gems", "money"}));
  const uint64_t gems = currency->GetValue(CurrencyType::Gem), money = currency->GetValue(CurrencyType::BlueMoney);
  c.ProcessReward(Work().rewardsList[0]);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems + 5);
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 1000);
  EXPECT_TRUE(Saved().pendingReward.empty());
  currency->Add(CurrencyType::BlueMoney, 5, "any");
  EXPECT_EQ(Saved().leaderboardData.FindGoal(Work().playerData)->Value, 1001000u) << "the ended contest is no longer followed";
}

TEST_F(ContestTest, ARewardLeftOnTheClosedGameIsGrantedAtTheNextStart) {
  StartRun();
  StartContest();
  Advance(601);  // the player stays last: the lowest league pays nothing
  currency->Add(CurrencyType::BlueMoney, 1, "any");
  auto saved = Saved();
  saved.pendingReward = {"gems", "money", "gone"};
  Core::Infrastructure::Saves::SaveLoadSystem::Save("Leaderboard_cup", Engine::GeneralJson::Serialize(saved));
  DropRun();
  Reopen(10);
  StartRun();
  // The currency store starts anew in the test run; only the grant moves it.
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 5u);
  EXPECT_FALSE(creator->IsStarted()) << "granted before any new contest";
  EXPECT_TRUE(Saved().pendingReward.empty());
  const uint64_t gems = currency->GetValue(CurrencyType::Gem);
  ReopenRun(10);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems) << "granted once";
}

TEST_F(ContestTest, AnOlderRecordWithoutAPendingRewardReadsAsNone) {
  Core::Infrastructure::Saves::SaveLoadSystem::Save("Leaderboard_cup", std::string(R"({"isStarted":false,"purchasedProducts":[]})"));
  auto& c = StartRun();
  EXPECT_TRUE(c.saveData.pendingReward.empty());
  EXPECT_TRUE(c.IsWatching());
}

TEST_F(ContestTest, SmallPoolsAndFieldsStillMakeAContest) {
  struct Case {
    const char* name;
    int count;
    std::vector<std::string> nicknames;
    size_t icons;
    size_t characters;
  };
  const std::vector<Case> cases = {
      {"a pool smaller than the field", 10, {"A", "B", "A", "C"}, 3, 4},
      {"the player's name is no bot's", 4, {"Me", "A", "Me", "B", "C"}, 3, 4},
      {"only the player's name", 5, {"Me"}, 3, 1},
      {"a field of 0", 0, {"A", "B"}, 3, 1},
      {"a negative field", -3, {"A"}, 3, 1},
      {"no icons", 3, {"A", "B", "C"}, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    assets->pools.possibleNicknames = c.nicknames;
    assets->pools.possibleIcons.resize(c.icons);
    auto& creatorRef = ReopenRun(1, Remote(c.count));
    StartContest();
    ASSERT_TRUE(creatorRef.IsStarted());
    auto& work = Work();
    ASSERT_EQ(work.leaderboardCharacterData.size(), c.characters);
    EXPECT_EQ(creatorRef.bots.size(), c.characters - 1);
    EXPECT_EQ(work.playerData.nickname, "Me");
    for (size_t i = 0; i < work.leaderboardCharacterData.size(); ++i)
      for (size_t j = i + 1; j < work.leaderboardCharacterData.size(); ++j)
        EXPECT_NE(work.leaderboardCharacterData[i].nickname, work.leaderboardCharacterData[j].nickname);
    for (const auto& character : work.leaderboardCharacterData) {
      EXPECT_EQ(character.characterIconIndex == -1, c.icons == 0);
      EXPECT_EQ(!character.characterIcon, c.icons == 0);
    }
    Core::Infrastructure::Saves::SaveLoadSystem::Save("Leaderboard_cup", std::string("{}"));
  }
}

TEST_F(ContestTest, CharactersAreEqualByNicknameAndIcon) {
  struct Case {
    IconLeaderboardCharacterData a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {{"Rex", 1}, {"Rex", 1}, true}, {{"Rex", 1}, {"Rex", 2}, false}, {{"Rex", 1}, {"Max", 1}, false}, {{"Me", -1}, {"Me", -1}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.nickname << c.a.characterIconIndex << " " << c.b.nickname << c.b.characterIconIndex;
    if (c.equal) {
      EXPECT_EQ(c.a.Hash(), c.b.Hash());
    }
  }
}

TEST_F(ContestTest, SettingsThatCannotRunLeaveTheLeaderboardIdle) {
  struct Case {
    const char* name;
    std::string remote;
  };
  const std::vector<Case> cases = {
      {"no settings for its id", R"({"leaderboardData":[{"leaderboardUniqueID":"other"}]})"},
      {"settings of the base kind", R"({"leaderboardData":[{"leaderboardUniqueID":"cup_settings"}]})"},
      {"no remote text", ""},
      {"text that does not parse", "{nope"},
      {"disabled", Remote(100, R"(,"isEnable":false)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& creatorRef = ReopenRun(1, c.remote);
    EXPECT_FALSE(creatorRef.IsWatching());
    StartContest();
    EXPECT_FALSE(creatorRef.IsStarted());
  }
}

TEST_F(ContestTest, ADisabledLeaderboardDoesNotResumeAStartedContest) {
  StartRun();
  StartContest();
  auto& c = ReopenRun(5, Remote(100, R"(,"isEnable":false)"));
  Advance(3);
  EXPECT_TRUE(c.IsStarted()) << "the record still says started";
  EXPECT_TRUE(c.bots.empty()) << "but the contest is not brought up";
}

TEST_F(ContestTest, PurchasePointsCountTheGradesOfKnownProducts) {
  Core::IAP::IAPProducts products;
  Core::IAP::IAPProductData small("small"), big("big");
  small.grade = Core::IAP::IAPGrade::Grade_2;
  big.grade = Core::IAP::IAPGrade::Grade_5;
  products.productsData = {Engine::Ptr<Core::IAP::IAPProductData>(&small), Engine::Ptr<Core::IAP::IAPProductData>(&big)};
  auto& c = static_cast<TimeLeaderboardConsumableItemsCreator&>(StartRun());
  products.Initialize(*iap);
  StartContest();
  iap->OnProductPurchased.Invoke(small);
  iap->OnProductPurchased.Invoke(small);
  iap->OnProductPurchased.Invoke(big);
  Core::IAP::IAPProductData unknown("unknown");
  iap->OnProductPurchased.Invoke(unknown);
  EXPECT_EQ(c.GetIAPPoints(), 2 * 2 + 5) << "a product the catalogue does not know counts nothing";
  currency->Add(CurrencyType::BlueMoney, 1, "any");
  ASSERT_EQ(Saved().purchasedProducts.size(), 3u);
  EXPECT_EQ(Saved().purchasedProducts[0].purchaseCount, 2);
}

TEST_F(ContestTest, TheBotsSeeTheContestsProgress) {
  auto& c = static_cast<TimeLeaderboardConsumableItemsCreator&>(StartRun());
  EXPECT_FLOAT_EQ(c.TimeProgress(), 1.0f) << "before the timer's first start";
  StartContest();
  Advance(300);
  EXPECT_NEAR(c.bots[0]->aditionalData.getTimeProgressFunc(), 0.5f, 0.01f);
}

TEST_F(ContestTest, TheUntimedCreatorNeverEndsItsContest) {
  auto& c = StartRun<LeaderboardConsumableItemsCreator>(Remote(5, "", "Features.Leaderboard.Foundation.Core.LocalLeaderboardData"));
  StartContest();
  ASSERT_TRUE(c.IsStarted());
  Advance(700);
  EXPECT_TRUE(c.IsStarted());
  ASSERT_FALSE(c.bots.empty());
  EXPECT_FLOAT_EQ(c.bots[0]->aditionalData.getTimeProgressFunc(), 0.0f);
  EXPECT_EQ(c.bots[0]->aditionalData.getIAPPointsFunc(), 0);
}

template <class Operator>
std::shared_ptr<Operator> Of(Core::ConditionNodes nodes) {
  auto node = std::make_shared<Operator>();
  node->nodesToCheck = std::move(nodes);
  return node;
}

TEST_F(ContestTest, TheFirstContestWaitsForTheAreaAloneAndTheNextForThePauseAfterTheEnd) {
  // The area (opened by the gate) and its wait of 80 s, and the saved pause of 300 s that holds
  // only once a contest has ended.
  authorStart = [this](LeaderboardConsumableItemsCreator& c) {
    auto started = std::make_shared<Core::IsStartedConditional>();
    started->isStartedOwner = &c;
    auto wait = std::make_shared<Core::TimerCompleteCondition>();
    auto pause = std::make_shared<Core::SavableTimerCompleteCondition>();
    pause->timerUniqueID = "cup_pause";
    auto noPause = std::make_shared<Core::HasSavableTimerCondition>();
    noPause->savableTimerCondition = pause;
    noPause->equalityValue = false;
    auto root = Of<Core::OrNode>({started, Of<Core::AndNode>({gate, wait, Of<Core::OrNode>({noPause, pause})})});
    c.startCondition = root;
    auto handler = std::make_shared<Features::Leaderboard::Foundation::Core::AfterAreaStartLeaderboardRemoteHandler>();
    handler->timerToShowAfterFirstArea = {wait};
    handler->timerDelayBetweenLeaderboards = {pause};
    c.leaderboardRemoteHandler = handler;
    gate->open = true;
  };
  const std::string remote = R"({"leaderboardData":[{"leaderboardUniqueID":"cup_settings","charactersCount":5,
    "localLeaderboardData":{"$type":"Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData",
    "workTime_seconds":600,"delayBetweenLeaderboards":300,"timeToShowAfterFirstArea_seconds":80}}]})";
  const auto pauseRecord = [] { return Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::Helpers::SavableTimer::SaveData>("cup_pause"); };

  StartRun(remote);
  Advance(75);
  EXPECT_FALSE(creator->IsStarted()) << "the area's wait";
  Advance(10);
  ASSERT_TRUE(creator->IsStarted()) << "the first contest has no pause before it";
  EXPECT_FALSE(Core::Helpers::SavableTimer::HasSavedRun(pauseRecord()));

  Advance(601);
  ASSERT_FALSE(creator->IsStarted());
  EXPECT_TRUE(Core::Helpers::SavableTimer::HasSavedRun(pauseRecord())) << "the end began the pause";

  // 100 s of the pause pass while the game is closed; the area's wait passes with it.
  ReopenRun(100, remote);
  Advance(185);
  EXPECT_FALSE(creator->IsStarted()) << "the pause still runs";
  Advance(30);
  EXPECT_TRUE(creator->IsStarted()) << "the pause after the last end is over";
}

// A record of the contest's set that cannot be read starts no contest and pays nothing: a contest
// whose end is unreadable runs its full time again, an unreadable contest ends unpaid with the
// pause before the next, and an unreadable pause begins again. Each is logged by name.
TEST_F(ContestTest, AnUnreadableRecordStartsNoContestAndPaysNothing) {
  authorStart = [this](LeaderboardConsumableItemsCreator& c) {
    auto started = std::make_shared<Core::IsStartedConditional>();
    started->isStartedOwner = &c;
    auto wait = std::make_shared<Core::TimerCompleteCondition>();
    auto pause = std::make_shared<Core::SavableTimerCompleteCondition>();
    pause->timerUniqueID = "cup_pause";
    auto noPause = std::make_shared<Core::HasSavableTimerCondition>();
    noPause->savableTimerCondition = pause;
    noPause->equalityValue = false;
    c.startCondition = Of<Core::OrNode>({started, Of<Core::AndNode>({gate, wait, Of<Core::OrNode>({noPause, pause})})});
    auto handler = std::make_shared<Features::Leaderboard::Foundation::Core::AfterAreaStartLeaderboardRemoteHandler>();
    handler->timerToShowAfterFirstArea = {wait};
    handler->timerDelayBetweenLeaderboards = {pause};
    c.leaderboardRemoteHandler = handler;
    gate->open = true;
  };
  const std::string remote = R"({"leaderboardData":[{"leaderboardUniqueID":"cup_settings","charactersCount":5,
    "localLeaderboardData":{"$type":"Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData",
    "workTime_seconds":600,"delayBetweenLeaderboards":300,"timeToShowAfterFirstArea_seconds":80}}]})";
  const struct {
    const char* what;
    const char* key;
    bool contestEnded;  // the damage is done after the contest's end, not during it
    bool runsOn;        // the contest goes on at the next start
    const char* line;
  } cases[] = {
      {"the contest's end", "cup_settings", false, true, "has a contest under way but no readable end under \"cup_settings\""},
      {"the contest", "Leaderboard_cup", false, false, "cannot read its contest; it pays nothing"},
      {"the pause after a contest", "cup_pause", true, false, "The timer \"cup_pause\" cannot read its saved run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DropRun();
    store->DeleteAll();
    Reopen(0);
    StartRun(remote);
    Advance(85);
    ASSERT_TRUE(creator->IsStarted());
    currency->Add(CurrencyType::BlueMoney, 1000000, "any");
    ASSERT_EQ(creator->PlayerPlace(), 1) << "the first place's reward is what an end would pay";
    if (c.contestEnded) {
      Advance(601);
      ASSERT_FALSE(creator->IsStarted());
      creator->ProcessReward(Work().rewardsList[0]);
    }
    // The currency store reads its saved balance: what the end paid before the damage stays.
    const uint64_t gems = currency->GetValue(CurrencyType::Gem);
    store->SetString(c.key, "garbage{");
    log.Clear();
    // Past the pause, so only the damaged record could hold a contest back.
    ReopenRun(c.contestEnded ? 400 : 10, remote);
    Advance(100);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.line));
    EXPECT_EQ(creator->IsStarted(), c.runsOn);
    EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems) << "nothing paid";
    EXPECT_TRUE(Saved().pendingReward.empty()) << "nothing owed";
    if (c.runsOn) {
      Advance(400);
      EXPECT_TRUE(creator->IsStarted()) << "a full time from the start";
      Advance(110);
      EXPECT_FALSE(creator->IsStarted());
    } else {
      // The pause of 300 s begins at the start, or once the area's wait of 80 s has passed.
      Advance(150);
      EXPECT_FALSE(creator->IsStarted()) << "the pause runs";
      Advance(200);
      EXPECT_TRUE(creator->IsStarted()) << "the next contest after the pause";
    }
  }
}

}  // namespace
}  // namespace LeaderboardTests
