#include "IAPFixture.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/IAP/Items/IAPDemandItem.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/Items/IAPBattlePassItem.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/IAP/Items/IAPCurrencyItemWithLevelProgression.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"

namespace IAPTesting {

using Core::IAP::IAPCurrencyItem;
using Core::IAP::IAPCurrencyItemWithLevelProgression;
using Core::IAP::ProductKey;
using Infrastructure::Currencies::Currency;

TEST_F(IAPTest, TheLevelBasedAmountIsTheNearestLevelsTheEarlierOnATie) {
  Start();
  IAPCurrencyItemWithLevelProgression item;
  item.currency = {CurrencyType::Gem, 7};
  const std::vector<IAPCurrencyItemWithLevelProgression::CurrencyItemWithLevel> levels = {
      {1, Currency{CurrencyType::Gem, 10}}, {5, Currency{CurrencyType::Gem, 50}}, {10, Currency{CurrencyType::Gem, 100}}};
  const struct {
    int playerLevel;
    bool withLevels;
    uint64_t amount;
  } cases[] = {{3, true, 10}, {30, true, 100}, {5, true, 50}, {3, false, 7}};
  for (const auto& c : cases) {
    item._currencyItemWithLevels = c.withLevels ? levels : decltype(levels){};
    globalData->saveData->playerLevel.SetValue(c.playerLevel);
    EXPECT_EQ(item.Currency().value, c.amount) << "level " << c.playerLevel;
  }
  item._currencyItemWithLevels = {{4, std::nullopt}};
  EXPECT_EQ(item.Currency().value, 7u) << "an entry without an amount pays the base";

  Core::IAP::IAPProductData product{"levelled"};
  product.items = {Ptr<Core::IAP::IAPItem>(&item)};
  Core::IAP::IAPDoubleReward twice;
  product.extras = {Ptr<Core::IAP::IAPExtra>(&twice)};
  IAPCurrencyItem* found = nullptr;
  EXPECT_TRUE(product.TryGetItem(found));
  EXPECT_EQ(found, &item);
  EXPECT_TRUE(product.HasExtras<Core::IAP::IAPDoubleReward>());
  EXPECT_FALSE(product.HasItem<Core::IAP::IAPConsumablesItem>());
}

TEST_F(IAPTest, PurchasedGoodsAreAddedUsedAndTakenOutAgainAfterTheCurrencyBefore) {
  Core::ConsumableItems::ConsumableItemsDataStore inventory;
  Core::ConsumableItems::CurrencyConsumableItem moneyPack;
  moneyPack.uniqueID = "money_pack";
  moneyPack.currency = {CurrencyType::BlueMoney, 1000};
  inventory.allConsumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&moneyPack)};
  Start();
  locator->Register(&inventory);
  inventory.OnItemValueAdded.Add([&](auto*, uint64_t n, const std::string& tag) { trace.push_back("added " + std::to_string(n) + " " + tag); });
  inventory.OnItemValueRemoved.Add([&](auto*, uint64_t n, const std::string& tag) { trace.push_back("removed " + std::to_string(n) + " " + tag); });
  Core::IAP::IAPConsumablesItem goods;
  goods.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&moneyPack)};
  gems.items.push_back(Ptr<Core::IAP::IAPItem>(&goods));
  Buy("gems");
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"request gems", "grant gems 100", "added 1 IAP", "grant money 1000",
                                             "removed 1 IAP", "sdk gems valid []", "purchased gems"}));
  EXPECT_EQ(inventory.Count(&moneyPack), 0u);

  Core::ConsumableItems::GemCurrencyConsumableItem gemPack;
  gemPack.uniqueID = "gem_pack";
  inventory.allConsumableItems.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(&gemPack));
  Core::ConsumableItems::ConsumableItemsDataStore::Add(&moneyPack, 2, "test");
  Core::ConsumableItems::ConsumableItemsDataStore::Add(&gemPack, 3, "test");
  using Core::ConsumableItems::ConsumableItemsDataStore;
  const auto gemsOwned = ConsumableItemsDataStore::GetItemsByType<Core::ConsumableItems::GemCurrencyConsumableItem>();
  ASSERT_EQ(gemsOwned.Count(), 1u);
  EXPECT_EQ(gemsOwned.begin()->second, 3u);
  EXPECT_EQ((ConsumableItemsDataStore::GetItemsByType<Core::ConsumableItems::CurrencyConsumableItem>().Count()), 2u);
}

TEST_F(IAPTest, APassProductRecordsThePassInTheRunningSeasonAndAnnouncesEachPurchase) {
  Core::BattlePass::BattlePass_Data season;
  season.uniqueID = "season_1";
  Core::BattlePass::BattlePass_Service passes;
  passes.eventsData = {Ptr<Core::BattlePass::BattlePass_Data>(&season)};
  Infrastructure::Services::UserTimeTracker clock;
  Start();
  locator->Register(&clock);
  locator->Register(&passes);
  passes.StartEvent();
  int announced = 0;
  passes.OnOfferPurchased.Add([&](Core::BattlePass::BattlePassType) { ++announced; });
  Core::IAP::IAPBattlePassItem elite;
  elite.passType = Core::BattlePass::BattlePassType::Elite;
  elite.Use();
  elite.Use();
  EXPECT_TRUE(passes.HasPurchasedOffer(Core::BattlePass::BattlePassType::Elite));
  EXPECT_FALSE(passes.HasPurchasedOffer(Core::BattlePass::BattlePassType::Premium));
  EXPECT_EQ(announced, 2);
  // Each granted purchase is appended, as the store delivers it.
  const auto saved = Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::BattlePass::BattlePass_Service::SaveData>(
      "battle_pass_service");
  ASSERT_EQ(saved.eventsData.size(), 1u);
  EXPECT_EQ(saved.eventsData[0].purchasedOffers,
            (std::vector<Core::BattlePass::BattlePassType>{Core::BattlePass::BattlePassType::Free,
                                                            Core::BattlePass::BattlePassType::Elite,
                                                            Core::BattlePass::BattlePassType::Elite}));
}

TEST_F(IAPTest, AnEnergyPackAddsDemandEnergyWithItsTag) {
  Core::Demand::DemandService demand;
  Start();
  locator->Register(&demand);
  std::string tag;
  currency->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t, const std::string& place) {
    if (type == CurrencyType::Energy) tag = place;
  });
  Core::IAP::IAPDemandItem pack;
  pack.demandValue = 40;
  const uint64_t start = currency->GetValue(CurrencyType::Energy);
  pack.Use();
  EXPECT_EQ(currency->GetValue(CurrencyType::Energy), start + 40u);
  EXPECT_EQ(tag, "Demand Add");
}

class ModifiersProductsTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    Start();
    stat.uniqueId = "income_multiplier";
    stat.defaultStatValue = 1.0f;
    stat.maxValue = 10.0f;
    stat.Init();
    x2.uniqueID = "x2";
    x2.Construct(2.0f, Core::StatsSystem::Stats::ModifierValueType::Multiply);
    x3.uniqueID = "x3";
    x3.Construct(3.0f, Core::StatsSystem::Stats::ModifierValueType::Multiply);
    x3.timeSettings.modifierWorkTimeInSeconds = 5;
    buyX2.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&x2);
    buyX2.addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&stat);
    buyX3.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&x3);
    buyX3.addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&stat);
    helper.modifierProducts = {{ProductKey::Income_Multiplier_x2, Ptr<Core::StatsSystem::Stats::StatModifier>(&buyX2)},
                               {ProductKey::Income_Multiplier_x3, Ptr<Core::StatsSystem::Stats::StatModifier>(&buyX3)}};
    helper.OnCurrentModifierChanged.Add([this](ProductKey k) { changes.push_back(k); });
    helper.OnServiceCreated();
  }
  Core::StatsSystem::Stats::StatBase stat;
  Core::StatsSystem::Stats::FloatModifier x2;
  Core::StatsSystem::Stats::TimeFloatModifier x3;
  Core::StatsSystem::Stats::StatModifier buyX2, buyX3;
  Core::IAP::ModifiersProductsHelper helper;
  std::vector<ProductKey> changes;
};

TEST_F(ModifiersProductsTest, ANewMultiplierReplacesTheOldAndAnEndedOneIsOwnedNoMore) {
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::None);
  helper.ApplyModifier(&buyX2);
  helper.ApplyModifier(&buyX3);
  EXPECT_FLOAT_EQ(stat.StatValue(), 3.0f) << "only the new multiplier stays";
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::Income_Multiplier_x3);
  Advance(7.0);
  EXPECT_FLOAT_EQ(stat.StatValue(), 1.0f);
  EXPECT_EQ(changes, (std::vector<ProductKey>{ProductKey::Income_Multiplier_x2, ProductKey::Income_Multiplier_x3,
                                              ProductKey::None}));
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::None);
}

TEST_F(ModifiersProductsTest, AModifierTheListLacksChangesNothingAndTheOwnedOneIsFoundAtStart) {
  helper.ApplyModifier(&buyX2);
  Core::StatsSystem::Stats::StatModifier stranger;
  stranger.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&x3);
  stranger.addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&stat);
  helper.ApplyModifier(&stranger);
  EXPECT_FLOAT_EQ(stat.StatValue(), 2.0f);
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::Income_Multiplier_x2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not one of the multiplier products"));

  Core::IAP::ModifiersProductsHelper reopened;
  reopened.modifierProducts = helper.modifierProducts;
  reopened.OnServiceCreated();
  EXPECT_EQ(reopened.CurrentProduct(), ProductKey::Income_Multiplier_x2);
}

}  // namespace IAPTesting
