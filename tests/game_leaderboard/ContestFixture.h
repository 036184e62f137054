#pragma once
// A run of the game with the leaderboard service and one timed consumable-items creator over small
// authored assets: a gate node in its start condition, a pool of bot nicknames and icons, one bot
// kind, and rewards in three leagues. Reopen closes the game and starts a new run with the same
// assets and saves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "engine/dotnet/Format.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/Income/IncomeCounter.h"
#include "game/Features/Conditions/Nodes/Conditions/IsStartedConditional.h"
#include "game/Features/Conditions/Nodes/LogicalOperators/OrNode.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/TimeLeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace LeaderboardTests {

using namespace Features::Leaderboard::ConsumableItems;
using Features::Leaderboard::Foundation::Core::LeaderboardService;
using Infrastructure::Currencies::CurrencyType;

// A start condition the test opens.
struct Gate : Core::ConditionNodeBase {
  bool open = false;
  int resets = 0;
  bool CheckCondition() override { return open; }
  void ResetCondition() override { ++resets; }
};

struct ContestAssets {
  ContestAssets() {
    money.uniqueID = "money";
    money.currency = {CurrencyType::BlueMoney, 1000};
    gems.uniqueID = "gems";
    gems.currency = {CurrencyType::Gem, 5};
    for (int i = 2; i >= 0; --i) leagues.leagueData.push_back({"L" + std::to_string(i), i});
    rewards.workLeagueData = Engine::Ptr<Features::Leaderboard::Foundation::Data::LeagueData>(&leagues);
    rewards.rewards = {{0, 1, {&gems, &money}}, {0, 2, {&money}}, {1, 7, {&gems}}, {2, 1000, {}}};
    for (int i = 0; i < 3; ++i) {
      auto icon = std::make_shared<Engine::Rendering::Sprite>();
      icon->name = "icon" + std::to_string(i);
      pools.possibleIcons.push_back(icon);
    }
    for (int i = 0; i < 120; ++i) pools.possibleNicknames.push_back("Bot" + std::to_string(i));
    generator.default_DataToGeneration->push_back({Engine::Ptr<ConsumableItemsBotBehavior>(&crowd), 1.0f});
    botsData.botGenerator = Engine::Ptr<Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator>(&generator);
  }
  Core::ConsumableItems::CurrencyConsumableItem money;
  Core::ConsumableItems::GemCurrencyConsumableItem gems;
  Features::Leaderboard::Foundation::Data::LeagueData leagues;
  ConsumableItemRewardData rewards;
  Features::Leaderboard::Foundation::Bots::LeaderboardBotsData pools;
  CrowdConsumableItemBotBehavior crowd;
  Core::Generation::ConsumableItemsBotBehavior_WeightedGenerator generator;
  ConsumableItemsBotsData botsData;
};

class ContestTest : public LeaderboardTest {
 protected:
  static constexpr const char* kTimed = "Features.Leaderboard.Foundation.Core.TimeLocalLeaderboardData";

  void SetUp() override {
    LeaderboardTest::SetUp();
    assets = std::make_unique<ContestAssets>();
  }
  void TearDown() override {
    DropRun();
    assets.reset();
    LeaderboardTest::TearDown();
  }

  // The remote text of one timed leaderboard of `count` characters; `extra` adds members.
  static std::string Remote(int count = 100, const std::string& extra = "", const std::string& type = kTimed) {
    return Engine::Format(R"({{"leaderboardData":[{{"leaderboardUniqueID":"cup_settings","charactersCount":{0}{1},
      "localLeaderboardData":{{"$type":"{2}","workTime_seconds":600,"delayBetweenLeaderboards":60}}}}]}})",
                          count, extra, type);
  }

  // Starts the services and the service with one creator (timed unless told otherwise).
  template <class TCreator = TimeLeaderboardConsumableItemsCreator>
  TCreator& StartRun(const std::string& remote = Remote(), uint64_t nextAreaCost = 1000) {
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, nextAreaCost});
    globalData->saveData->playerName.SetValue(playerName);
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    income = std::make_unique<Core::Income::IncomeCounter>();
    inventory = std::make_unique<Core::ConsumableItems::ConsumableItemsDataStore>();
    inventory->allConsumableItems.emplace_back(&assets->money);
    inventory->allConsumableItems.emplace_back(&assets->gems);
    iap = std::make_unique<Core::IAP::IAPProvider>();
    Core::IAP::IAPProvider::Instance = iap.get();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(income.get());
    locator->Register(inventory.get());
    locator->Register(iap.get());
    auto made = std::make_unique<TCreator>();
    TCreator& c = *made;
    c.uniqueID = "cup";
    c.settingsUniqueID = "cup_settings";
    gate = std::make_shared<Gate>();
    auto started = std::make_shared<Core::IsStartedConditional>();
    started->isStartedOwner = &c;
    auto root = std::make_shared<Core::OrNode>();
    root->nodesToCheck = {started, gate};
    c.startCondition = root;
    if (authorStart) authorStart(c);
    c.leaderboardBotsData = Engine::Ptr<Features::Leaderboard::Foundation::Bots::LeaderboardBotsData>(&assets->pools);
    c.botsBehaviorData = Engine::Ptr<ConsumableItemsBotsData>(&assets->botsData);
    c.rewards = Engine::Ptr<ConsumableItemRewardData>(&assets->rewards);
    creator = std::move(made);
    Orvanta::remoteConfig().LeaderboardData = remote;
    service = std::make_unique<LeaderboardService>();
    service->leaderboardLeagueData = Engine::Ptr<Features::Leaderboard::Foundation::Data::LeagueData>(&assets->leagues);
    service->allCreators.push_back(creator.get());
    locator->Register(service.get());
    return c;
  }
  void DropRun() {
    creator.reset();
    service.reset();
    iap.reset();
    inventory.reset();
    income.reset();
    currency.reset();
    globalData.reset();
  }
  // Closes the game, lets `awaySeconds` of UTC time pass and starts the game again.
  template <class TCreator = TimeLeaderboardConsumableItemsCreator>
  TCreator& ReopenRun(double awaySeconds, const std::string& remote = Remote()) {
    DropRun();
    Reopen(awaySeconds);
    return StartRun<TCreator>(remote);
  }
  // Opens the gate and lets the watch find it.
  void StartContest() {
    gate->open = true;
    Advance(1.2);
  }
  ConsumableItemsWork& Work() { return creator->LeaderboardData(); }
  uint64_t GoalOf(const Features::Leaderboard::Foundation::Data::IconLeaderboardCharacterData& c) { return Work().FindGoal(c)->Value; }
  ConsumableItemSaveData Saved() {
    return *Core::Infrastructure::Saves::SaveLoadSystem::LoadGeneralJson<ConsumableItemSaveData>("Leaderboard_cup");
  }

  std::string playerName = "Me";
  std::unique_ptr<ContestAssets> assets;
  std::shared_ptr<Gate> gate;
  // When set, authors the start condition and remote handler anew at every run, as a new process
  // builds its assets.
  std::function<void(LeaderboardConsumableItemsCreator&)> authorStart;
  std::unique_ptr<LeaderboardConsumableItemsCreator> creator;
  std::unique_ptr<LeaderboardService> service;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::Income::IncomeCounter> income;
  std::unique_ptr<Core::ConsumableItems::ConsumableItemsDataStore> inventory;
  std::unique_ptr<Core::IAP::IAPProvider> iap;
};

}  // namespace LeaderboardTests
