#include "BattlePassFixture.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace BattlePassTesting {

using Core::BattlePass::BattlePass_RewardRequestData;

namespace {
struct Claim {
  std::vector<std::string> answers;
  // The request the pass window builds for a cell of its current state.
  BattlePass_RewardRequestData For(BattlePass_Service& service, int level, BattlePassType type,
                                   Core::ConsumableItems::ConsumableItem* item) {
    BattlePass_RewardRequestData r;
    r.level = level;
    r.item = Ptr<Core::ConsumableItems::ConsumableItem>(item);
    for (const auto& cell : service.GetLevelSaveData(level).itemsData)
      if (cell.passType == type) r.itemData = cell;
    r.onRequestApproved = [this](bool ok) { answers.push_back(ok ? "yes" : "no"); };
    return r;
  }
};
}  // namespace

TEST_F(BattlePassTest, ANewSeasonStartsAtLevelOneAndOpensTheCellsOfReachedLevels) {
  Run();
  EXPECT_EQ(initialized, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("BattlePass initialized status: not available."));
  int starts = 0;
  pass->OnEventStart.Add([&] { ++starts; });
  pass->StartEvent();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(pass->IsAvailable());
  EXPECT_EQ(pass->CurrentLevel(), 1);
  EXPECT_EQ(pass->CurrentProgress(), 0);
  EXPECT_EQ(pass->CurrentData(), &season);
  EXPECT_EQ(initialized, (std::vector<bool>{false, true}));
  ASSERT_EQ(pass->saveData.eventsData.size(), 1u);
  const auto& record = pass->saveData.eventsData[0];
  EXPECT_EQ(record.uniqueID, "season_1");
  EXPECT_EQ(record.eventEndDateTicks - record.eventStartDateTicks, 30 * kTicksPerDay);
  EXPECT_EQ(record.purchasedOffers, std::vector<BattlePassType>{BattlePassType::Free});
  EXPECT_EQ(Sent("battle_pass_started"),
            std::vector<std::string>{"battle_pass_started | \"numID\": 1, \"uniqueID\": season_1, \"currentTileID\": CT_SA_building_H1"});
  for (const auto& cell : pass->GetLevelSaveData(1).itemsData) EXPECT_EQ(cell.itemState, BattlePass_ItemState::Available);
  const auto locked = pass->GetLevelSaveData(2);
  ASSERT_EQ(locked.itemsData.size(), 3u);
  EXPECT_EQ(locked.itemsData[0].passType, BattlePassType::Premium);
  EXPECT_EQ(locked.itemsData[2].passType, BattlePassType::Free);
  for (const auto& cell : locked.itemsData) EXPECT_EQ(cell.itemState, BattlePass_ItemState::Locked);
  EXPECT_TRUE(pass->HasAlertStatus());
  ASSERT_NE(pass->Timer(), nullptr);
  EXPECT_EQ(pass->Timer()->RemainTimeInSeconds(), 30 * 86'400);

  pass->StartEvent();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Something went wrong.. Start BattlePass event request when it has been started already."));
  EXPECT_EQ(pass->saveData.eventsData.size(), 1u);
  EXPECT_EQ(starts, 1);
}

TEST_F(BattlePassTest, PointsPassLevelsOnceForTheWholeAdditionAndKeepAccumulatingAtTheLastLevel) {
  Run();
  pass->StartEvent();
  std::vector<int> levelEvents, progressEvents;
  pass->OnLevelChanged.Add([&](int l) { levelEvents.push_back(l); });
  pass->OnProgressChanged.Add([&](int p) { progressEvents.push_back(p); });
  const struct {
    int points, level, progress;
    size_t levelEvents, levelUps;
  } steps[] = {
      {9, 1, 9, 0, 0},    // below the need of 10
      {26, 3, 5, 1, 1},   // 35 points: 10 and 20 are passed at once, 5 carry over
      {30, 3, 35, 2, 2},  // the last level's need is reached: the level event again, same level
      {1, 3, 36, 3, 3},
  };
  for (const auto& s : steps) {
    pass->AddProgress(s.points);
    EXPECT_EQ(pass->CurrentLevel(), s.level) << s.points;
    EXPECT_EQ(pass->CurrentProgress(), s.progress) << s.points;
    EXPECT_EQ(levelEvents.size(), s.levelEvents) << s.points;
    EXPECT_EQ(Sent("battle_pass_level_up").size(), s.levelUps) << s.points;
  }
  EXPECT_EQ(levelEvents, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(progressEvents, (std::vector<int>{9, 5, 35, 36}));
  EXPECT_EQ(Sent("battle_pass_level_up").front(),
            "battle_pass_level_up | \"numID\": 1, \"uniqueID\": season_1, \"currentTileID\": CT_SA_building_H1, "
            "\"secondsFromStart\":0");
  const auto saved = Core::Infrastructure::Saves::SaveLoadSystem::Load<BattlePass_Service::SaveData>("battle_pass_service");
  EXPECT_EQ(saved.battlePassLevel, 3);
  EXPECT_EQ(saved.battlePassProgress, 36);
  EXPECT_EQ(saved.levelChangeAnalyticsNumID, 3);
}

TEST_F(BattlePassTest, AClaimGrantsTheCellsItemOnceAndOnlyOnOwnedTracksOfReachedLevels) {
  Run();
  pass->StartEvent();
  std::vector<std::string> trace;
  inventory->OnItemValueAdded.Add([&](auto* item, uint64_t n, const std::string& tag) {
    trace.push_back("added " + item->uniqueID + " " + std::to_string(n) + " " + tag);
  });
  inventory->OnItemValueRemoved.Add([&](auto* item, uint64_t n, const std::string& tag) {
    trace.push_back("removed " + item->uniqueID + " " + std::to_string(n) + " " + tag);
  });
  Claim claim;
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  BattlePassUIProvider::RequestReward(claim.For(*pass, 1, BattlePassType::Free, &free[0]));
  EXPECT_EQ(claim.answers, std::vector<std::string>{"yes"});
  EXPECT_EQ(trace, (std::vector<std::string>{"added free_money_1 1 business_pass", "removed free_money_1 1 business_pass"}));
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  EXPECT_EQ(Sent("battle_pass_reward_collected"),
            std::vector<std::string>{"battle_pass_reward_collected | \"numID\": 1, \"uniqueID\": season_1, "
                                     "\"currentTileID\": CT_SA_building_H1, \"passLevel\": 1, \"secondsFromStart\": 0, "
                                     "\"passType\": 1"});
  const auto cells = pass->GetLevelSaveData(1).itemsData;
  EXPECT_EQ(cells[0].itemState, BattlePass_ItemState::Available);
  EXPECT_EQ(cells[1].itemState, BattlePass_ItemState::Available);
  EXPECT_EQ(cells[2].itemState, BattlePass_ItemState::Completed);
  EXPECT_FALSE(pass->HasAlertStatus()) << "a claimed free cell ends the level's alert";

  // Ignored without an answer: the cell is done, or the level is not reached.
  BattlePassUIProvider::RequestReward(claim.For(*pass, 1, BattlePassType::Free, &free[0]));
  BattlePassUIProvider::RequestReward(claim.For(*pass, 2, BattlePassType::Free, &free[1]));
  EXPECT_EQ(claim.answers.size(), 1u);

  // A paid track not owned: refused, and its offer opens.
  std::vector<BattlePassType> offersShown;
  BattlePassUIProvider::OnOfferShow.Add([&](BattlePassType t) { offersShown.push_back(t); }, provider.get());
  const uint64_t gems = currency->GetValue(CurrencyType::Gem);
  BattlePassUIProvider::RequestReward(claim.For(*pass, 1, BattlePassType::Premium, &premium[0]));
  EXPECT_EQ(claim.answers.back(), "no");
  EXPECT_EQ(offersShown, std::vector<BattlePassType>{BattlePassType::Premium});
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems);
  EXPECT_EQ(Sent("battle_pass_offer_showed"),
            std::vector<std::string>{"battle_pass_offer_showed | \"numID\": 1, \"uniqueID\": Premium, \"currentTileID\": CT_SA_building_H1"});

  // Bought: the offer window closes and the same claim pays.
  pass->PurchaseOffer(BattlePassType::Premium);
  EXPECT_FALSE(provider->spawnedBattlePassOfferUI->IsShown());
  EXPECT_EQ(Sent("battle_pass_offer_purchased").size(), 1u);
  BattlePassUIProvider::RequestReward(claim.For(*pass, 1, BattlePassType::Premium, &premium[0]));
  EXPECT_EQ(claim.answers.back(), "yes");
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems + 50);
  BattlePassUIProvider::OnOfferShow.RemoveAll(provider.get());
}

TEST_F(BattlePassTest, BuyingATrackAppendsItEachTimeAndSaves) {
  Run();
  pass->StartEvent();
  std::vector<BattlePassType> bought;
  pass->OnOfferPurchased.Add([&](BattlePassType t) { bought.push_back(t); });
  pass->PurchaseOffer(BattlePassType::Elite);
  pass->PurchaseOffer(BattlePassType::Elite);
  EXPECT_EQ(bought.size(), 2u);
  EXPECT_TRUE(pass->HasPurchasedOffer(BattlePassType::Elite));
  EXPECT_FALSE(pass->HasPurchasedOffer(BattlePassType::Premium));
  const auto saved = Core::Infrastructure::Saves::SaveLoadSystem::Load<BattlePass_Service::SaveData>("battle_pass_service");
  EXPECT_EQ(saved.eventsData[0].purchasedOffers,
            (std::vector<BattlePassType>{BattlePassType::Free, BattlePassType::Elite, BattlePassType::Elite}));
  EXPECT_EQ(saved.purchaseOfferAnalyticsNumID, 2);
  EXPECT_EQ(Sent("battle_pass_offer_purchased").back(),
            "battle_pass_offer_purchased | \"numID\": 2, \"uniqueID\": Elite, \"currentTileID\": CT_SA_building_H1");
}

TEST_F(BattlePassTest, TheGemTotalsReadThePremiumAndEliteItemsOfEveryLevel) {
  Run();
  pass->StartEvent();
  EXPECT_EQ(pass->GetGemsRewardsTotalValue(BattlePassType::Premium), 150u);
  EXPECT_EQ(pass->GetGemsRewardsTotalValue(BattlePassType::Elite), 90u);
  EXPECT_EQ(pass->GetGemsRewardsTotalValue(BattlePassType::Free), 90u) << "any other track reads the Elite total";
}

TEST_F(BattlePassTest, LevelLookupsOutsideTheSeasonLogAndReadNothing) {
  Run();
  pass->StartEvent();
  EXPECT_EQ(pass->GetLevelData(4), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Something went wrong.. BattlePass hasn't data for level 4."));
  log.Clear();
  EXPECT_EQ(pass->GetMaxProgressPerLevel(0), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(pass->GetMaxProgressPerLevel(2), 20);
  EXPECT_EQ(pass->MaxLevel(), 3);
}

TEST_F(BattlePassTest, TheSeasonTimerResumesAndASeasonThatEndedWhileClosedEndsAtCreation) {
  Run();
  pass->StartEvent();
  pass->AddProgress(12);
  Restart(1.0);
  EXPECT_EQ(initialized, std::vector<bool>{true});
  EXPECT_TRUE(pass->IsAvailable());
  EXPECT_EQ(pass->Timer()->RemainTimeInSeconds(), 29 * 86'400);

  Restart(31.0);
  EXPECT_EQ(initialized, std::vector<bool>{false}) << "ended before any screen is made";
  EXPECT_FALSE(pass->IsAvailable());
  EXPECT_EQ(provider->spawnedBattlePassMainUI, nullptr);
  EXPECT_EQ(pass->CurrentLevel(), 2);
  EXPECT_EQ(pass->CurrentProgress(), 2);
  EXPECT_EQ(pass->saveData.eventsData.size(), 1u);
}

TEST_F(BattlePassTest, ASavedSeasonThatNoLongerShipsEndsWithALogLineAndKeepsItsRecord) {
  BattlePass_Service::SaveData saved;
  saved.isAvailable = true;
  saved.currentEventID = "season_0";
  saved.battlePassLevel = 4;
  saved.battlePassProgress = 7;
  saved.eventsData = {{"season_0", 1, 2, {BattlePassType::Free}}};
  Core::Infrastructure::Saves::SaveLoadSystem::Save("battle_pass_service", saved);
  Run();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "season_0"));
  EXPECT_EQ(initialized, std::vector<bool>{false});
  const auto after = Core::Infrastructure::Saves::SaveLoadSystem::Load<BattlePass_Service::SaveData>("battle_pass_service");
  EXPECT_FALSE(after.isAvailable);
  EXPECT_EQ(after.battlePassLevel, 4);
  EXPECT_EQ(after.battlePassProgress, 7);
  EXPECT_EQ(after.eventsData.size(), 1u);
}

// A saved level outside the season (tampered, or written by a fault) is replaced by the highest
// level with a claimed cell, with a line naming the key: points walk on from there (a level far
// below 1 would have walked billions of turns), claimed cells stay claimed, and nothing past the
// reached level opens.
TEST_F(BattlePassTest, ASavedLevelOutsideTheSeasonGoesOnFromTheLastClaimedLevel) {
  for (const char* level : {"-1", "0", "4", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(level);
    ShutDown();
    Engine::PlayerPrefs::DeleteAll();
    Restart(0.0);
    pass->StartEvent();
    pass->AddProgress(12);
    Claim claim;
    BattlePassUIProvider::RequestReward(claim.For(*pass, 1, BattlePassType::Free, &free[0]));
    BattlePassUIProvider::RequestReward(claim.For(*pass, 2, BattlePassType::Free, &free[1]));
    ASSERT_EQ(claim.answers, (std::vector<std::string>{"yes", "yes"}));
    auto saved = Engine::Json::Parse(Engine::PlayerPrefs::GetString("battle_pass_service"), "test");
    ASSERT_TRUE(saved);
    (*saved)["battlePassLevel"] = std::stoll(level);
    Engine::PlayerPrefs::SetString("battle_pass_service", Engine::Json::Dump(*saved));
    log.Clear();
    Restart(0.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Saved \"battle_pass_service\": battlePassLevel ") +
                                                            level + " is out of range (1 to 3); 2 is used."));
    ASSERT_EQ(pass->CurrentLevel(), 2);
    EXPECT_EQ(pass->CurrentProgress(), 2);
    EXPECT_EQ(pass->GetLevelSaveData(3).itemsData[2].itemState, BattlePass_ItemState::Locked);

    const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
    Claim again;
    BattlePassUIProvider::RequestReward(again.For(*pass, 2, BattlePassType::Free, &free[1]));
    BattlePassUIProvider::RequestReward(again.For(*pass, 3, BattlePassType::Free, &free[2]));
    EXPECT_TRUE(again.answers.empty()) << "a claimed cell and an unreached level pay nothing";
    pass->AddProgress(18);
    EXPECT_EQ(pass->CurrentLevel(), 3);
    BattlePassUIProvider::RequestReward(again.For(*pass, 3, BattlePassType::Free, &free[2]));
    EXPECT_EQ(again.answers, std::vector<std::string>{"yes"});
    EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  }
}

TEST_F(BattlePassTest, ReviewModeStartsASeasonAtCreation) {
  Run(true);
  EXPECT_TRUE(pass->IsAvailable());
  EXPECT_EQ(initialized, std::vector<bool>{true});
  EXPECT_EQ(Sent("battle_pass_started").size(), 1u);
}

TEST_F(BattlePassTest, TheRemoteRecordOverwritesOnlyTheFieldsItCarries) {
  Orvanta::remoteConfig().BattlePassData = R"({"refreshTasksCost": 35, "firstShowAfterSpendArea": "H1_SA_Table_2"})";
  Run();
  EXPECT_EQ(pass->RemoteData().refreshTasksCost, 35);
  EXPECT_EQ(pass->RemoteData().firstShowAfterSpendArea, "H1_SA_Table_2");
  EXPECT_EQ(pass->RemoteData().showAtStartDelayInSeconds, 160);
  EXPECT_EQ(pass->RemoteData().refreshTaskIntervalInMinutes, 1440);
}

TEST_F(BattlePassTest, ThePassWindowShowsARowPerLevelAndItsGetButtonsClaim) {
  Run();
  pass->StartEvent();
  ASSERT_NE(PassWindow(), nullptr);
  EXPECT_EQ(PassWindow()->itemsBars.size(), 3u);
  BattlePassUIProvider::ShowPassUI();
  EXPECT_TRUE(PassWindow()->IsShown());
  auto* cell = Cell(1, BattlePassType::Free);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->consumableItem.get(), &free[0]);
  EXPECT_EQ(Cell(1, BattlePassType::Premium)->consumableItem.get(), &premium[0]);
  EXPECT_FALSE(Cell(2, BattlePassType::Free)->getButton->gameObject()->activeSelf()) << "locked";
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  Tap(cell->getButton.get());
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  EXPECT_EQ(cell->itemData.itemState, BattlePass_ItemState::Completed);
  EXPECT_FALSE(cell->getButton->gameObject()->activeSelf());

  Tap(PassWindow()->closeButton.get());
  EXPECT_FALSE(PassWindow()->IsShown());
  EXPECT_EQ(Sent("battle_pass_showed"),
            std::vector<std::string>{"battle_pass_showed | \"numID\": 1, \"uniqueID\": season_1, \"currentTileID\": CT_SA_building_H1"});
  EXPECT_EQ(Sent("battle_pass_hided"),
            std::vector<std::string>{"battle_pass_hided | \"numID\": 1, \"uniqueID\": season_1, \"currentTileID\": CT_SA_building_H1"});
  EXPECT_TRUE(Orvanta::bannerAutoRefresh());
}

}  // namespace BattlePassTesting
