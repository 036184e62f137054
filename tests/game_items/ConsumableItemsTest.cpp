// The inventory of reward goods and what each kind of good does when used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetSystem.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/ModifierConsumableItem.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/ConsumableItems/SkinConsumableItem.h"
#include "game/Core/ConsumableItems/TimeBasedConsumableItem.h"
#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

namespace CI = Core::ConsumableItems;
using CI::ConsumableItemsDataStore;
using Engine::Ptr;
using Infrastructure::Currencies::Currency;
using Infrastructure::Currencies::CurrencyDataStore;
using Infrastructure::Currencies::CurrencyType;
using Infrastructure::Services::GlobalData;
using Core::StatsSystem::Stats::StatModifier;

class ConsumableItemsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<GlobalData>();
    currency = std::make_unique<CurrencyDataStore>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    money.uniqueID = "money";
    money.currency = {CurrencyType::BlueMoney, 1000};
    gems.uniqueID = "gems";
    gems.currency = {CurrencyType::Gem, 50};
    ride.uniqueID = "ride";
    ride.SetDuration_seconds(120.0f);
  }
  void TearDown() override {
    inventory.reset();
    locator.reset();
    Engine::Assets::AssetRegistry::Clear();
    WorldTest::TearDown();
  }

  // A store over the listed items, created as the service queue creates it.
  ConsumableItemsDataStore& StartStore(const std::vector<CI::ConsumableItem*>& items) {
    inventory = std::make_unique<ConsumableItemsDataStore>();
    for (auto* item : items) inventory->allConsumableItems.emplace_back(item);
    locator->Register(inventory.get());
    return *inventory;
  }
  std::string Saved() const { return store->GetString(ConsumableItemsDataStore::UniqueID, "<none>"); }
  // Every event of the store as "changed 2 tag", in the order raised, with what was saved then.
  void Trace(ConsumableItemsDataStore& s) {
    auto record = [this](const char* what) {
      return [this, what](CI::ConsumableItem* item, uint64_t n, const std::string& tag) {
        events.push_back(std::string(what) + " " + item->uniqueID + " " + std::to_string(n) + " " + tag);
        savedAt.push_back(Saved());
      };
    };
    s.OnItemValueChanged.Add(record("changed"));
    s.OnItemValueAdded.Add(record("added"));
    s.OnItemValueRemoved.Add(record("removed"));
  }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<GlobalData> globalData;
  std::unique_ptr<CurrencyDataStore> currency;
  std::unique_ptr<ConsumableItemsDataStore> inventory;
  CI::CurrencyConsumableItem money;
  CI::GemCurrencyConsumableItem gems;
  CI::MonowheelConsumableItem ride;
  std::vector<std::string> events;
  std::vector<std::string> savedAt;
};

TEST_F(ConsumableItemsTest, TheInventorySavesEachChangeAndRaisesItsEventsInOrder) {
  auto& s = StartStore({&money, &gems});
  EXPECT_EQ(s.consumableItemsMap.Count(), 0u) << "a new player owns nothing";
  EXPECT_EQ(s.GetValueString(), "");
  Trace(s);

  ConsumableItemsDataStore::Add(&money, 2, "shop");
  EXPECT_EQ(Saved(), R"({"consumableItems":[{"itemID":"money","count":2}]})") << "the first add saves that one item";
  ConsumableItemsDataStore::Remove(&money, 1, "shop");
  EXPECT_EQ(s.Count(&money), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"changed money 2 shop", "added money 2 shop", "changed money 1 shop",
                                              "removed money 1 shop"}));
  // An add saves before it raises, a removal after.
  EXPECT_EQ(savedAt[0], R"({"consumableItems":[{"itemID":"money","count":2}]})");
  EXPECT_EQ(savedAt[2], R"({"consumableItems":[{"itemID":"money","count":2}]})");
  EXPECT_EQ(Saved(), R"({"consumableItems":[{"itemID":"money","count":1}]})");

  ConsumableItemsDataStore::Add(&gems, 5, "pass");
  ConsumableItemsDataStore::Add(&money, 1, "pass");
  EXPECT_EQ(s.GetValueString(), "money: 2\ngems: 5\n");

  // More than owned: nothing is left, and the removal reports the amount asked for.
  events.clear();
  ConsumableItemsDataStore::Remove(&money, 3, "pass");
  EXPECT_EQ(events, (std::vector<std::string>{"changed money 0 pass", "removed money 3 pass"}));
  EXPECT_FALSE(s.consumableItemsMap.ContainsKey(&money));
  EXPECT_EQ(Saved(), R"({"consumableItems":[{"itemID":"gems","count":5}]})");
  EXPECT_EQ(s.GetValueString(), "gems: 5\n");

  // Not owned: a line in the log, no event, no save.
  events.clear();
  store->SetString(ConsumableItemsDataStore::UniqueID, "untouched");
  ConsumableItemsDataStore::Remove(&money, 1, "pass");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Saved(), "untouched");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Something went wrong. You try to spend more items than you have.."));
}

// As loading does: an add past the largest count keeps the largest, with a warning, rather than
// wrapping to nearly nothing.
TEST_F(ConsumableItemsTest, AnAddPastTheLargestCountKeepsTheLargest) {
  auto& s = StartStore({&money});
  ConsumableItemsDataStore::Add(&money, 2, "shop");
  Trace(s);
  ConsumableItemsDataStore::Add(&money, std::numeric_limits<uint64_t>::max(), "remote");
  EXPECT_EQ(s.Count(&money), std::numeric_limits<uint64_t>::max());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "passes the largest count"));
  EXPECT_EQ(events, (std::vector<std::string>{"changed money 18446744073709551615 remote",
                                              "added money 18446744073709551615 remote"}));
  ConsumableItemsDataStore::Add(&money, 1, "shop");
  EXPECT_EQ(s.Count(&money), std::numeric_limits<uint64_t>::max());
}

TEST_F(ConsumableItemsTest, LoadingKeepsAnUnknownEntryAsSavedAndAddsUpARepeatedOne) {
  // As an older build could leave it: the ride saved twice, and an item this build does not have.
  store->SetString(ConsumableItemsDataStore::UniqueID,
                   R"({"consumableItems":[{"itemID":"ride","count":1},{"itemID":"old_pack","count":4},)"
                   R"({"itemID":"ride","count":1}]})");
  auto& s = StartStore({&money, &ride});
  EXPECT_EQ(s.Count(&ride), 2u) << "both saved counts are owned";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"old_pack\" (4) matches no known item"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"ride\" is saved more than once"));
  EXPECT_EQ(s.GetValueString(), "ride: 2\n") << "only owned items are listed";

  ConsumableItemsDataStore::Remove(&ride, 1, "");
  EXPECT_EQ(Saved(), R"({"consumableItems":[{"itemID":"ride","count":1},{"itemID":"old_pack","count":4}]})")
      << "the unknown entry goes back with the save";

  // The next run finds both again.
  inventory.reset();
  auto& again = StartStore({&money, &ride});
  EXPECT_EQ(again.Count(&ride), 1u);
  ASSERT_EQ(again.UnknownEntries().size(), 1u);
  EXPECT_EQ(again.UnknownEntries()[0].itemID, "old_pack");
  EXPECT_EQ(again.UnknownEntries()[0].count, 4u);

  // Counts that would pass the largest amount together keep the largest.
  store->SetString(ConsumableItemsDataStore::UniqueID,
                   R"({"consumableItems":[{"itemID":"money","count":18446744073709551615},{"itemID":"money","count":2}]})");
  inventory.reset();
  EXPECT_EQ(StartStore({&money}).Count(&money), std::numeric_limits<uint64_t>::max());
}

TEST_F(ConsumableItemsTest, TheAuthoringSearchListsEveryConsumableItemAmongTheAssets) {
  Engine::DataAsset other;
  ConsumableItemsDataStore s;
  s.allConsumableItems = {Ptr<CI::ConsumableItem>(&gems)};
  s.FindAllConsumableItems({Ptr<Engine::DataAsset>(&ride), Ptr<Engine::DataAsset>(&other), Ptr<Engine::DataAsset>(&money)});
  ASSERT_EQ(s.allConsumableItems.size(), 2u);
  EXPECT_EQ(s.allConsumableItems[0].get(), &ride);
  EXPECT_EQ(s.allConsumableItems[1].get(), &money);
}

TEST_F(ConsumableItemsTest, EachKindDescribesItselfWithItsFormat) {
  CI::UpdatableMoneyConsumableItem pack;
  pack.spendAreaCostMultiplier = 0.5f;
  globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 1000});
  pack.Init();
  CI::DemandEnergyConsumableItem energy;
  energy.addValue = 250'000;
  CI::TimeBasedConsumableItem timed;
  timed.SetDuration_seconds(90.5f);
  CI::ModifierConsumableItem boost;
  boost.SetDuration_seconds(300.0f);
  CI::SkinConsumableItem skin;
  money.currency.value = 1500;
  const struct {
    const char* kind;
    CI::ConsumableItem* item;
    const char* format;
    const char* text;
  } cases[] = {
      {"money", &money, "+{0}", "+1.5k"},
      {"gems", &gems, "{0} gems", "50 gems"},
      {"updatable money", &pack, "{0}", "500"},
      {"energy", &energy, "{0}", "250k"},
      {"time", &timed, "{0} s", "90.5 s"},
      {"monowheel", &ride, "{0} s", "120 s"},
      {"modifier before its load", &boost, "{0} s", "0 s"},
      {"skin", &skin, "New {0}", "New {0}"},
  };
  for (const auto& c : cases) {
    c.item->descriptionFormat = c.format;
    EXPECT_EQ(c.item->GetDescription(), c.text) << c.kind;
  }
}

TEST_F(ConsumableItemsTest, UsingAnItemGrantsItsReward) {
  std::vector<std::string> granted;
  currency->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t amount, const std::string& tag) {
    granted.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + tag);
  });
  money.Use();
  gems.Use();
  EXPECT_EQ(granted, (std::vector<std::string>{"1 1000 currency_income_consumable_item", "50 50 currency_income_consumable_item"}));

  CI::DemandEnergyConsumableItem energy;
  energy.uniqueID = "energy";
  energy.addValue = 30;
  granted.clear();
  energy.Use();
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DemandService is not registered; \"energy\" adds no energy"));
  Core::Demand::DemandService demand;
  locator->Register(&demand);
  energy.Use();
  EXPECT_EQ(granted, (std::vector<std::string>{"150 30 Demand Add"}));

  // Ride time is added in whole seconds.
  Core::Monowheel::MonowheelService monowheel;
  locator->Register(&monowheel);
  std::vector<int> added;
  auto sub = Core::Monowheel::MonowheelService::OnTimeAdded_static.Add([&](int seconds) { added.push_back(seconds); });
  ride.SetDuration_seconds(90.9f);
  ride.Use();
  Core::Monowheel::MonowheelService::OnTimeAdded_static.Remove(sub);
  EXPECT_EQ(added, std::vector<int>{90});
  EXPECT_EQ(monowheel.RemainingSeconds(), 90);

  // Using changes no count.
  auto& s = StartStore({&money});
  ConsumableItemsDataStore::Add(&money, 1, "");
  ConsumableItemsDataStore::Use(&money);
  EXPECT_EQ(s.Count(&money), 1u);
}

TEST_F(ConsumableItemsTest, ASkinItemAddsItsSkinToTheOwnedOnesOnce) {
  PlayerSkinPreset preset;
  preset.uniqueID = "chef";
  CI::SkinConsumableItem skin;
  skin.skinPreset = Ptr<SkinPreset>(&preset);
  skin.OnValidate();
  EXPECT_EQ(skin.uniqueID, "consumable_item_chef");

  auto& owned = globalData->saveData->playerOwnedSkins;
  int changes = 0;
  owned.OnCollectionChanged.Add([&](std::vector<std::string>&) { ++changes; });
  skin.Use();
  EXPECT_EQ(*owned.items, std::vector<std::string>{"chef"});
  EXPECT_EQ(changes, 1);
  const std::string saved = store->GetString("PlayerOwnedSkins", "");
  skin.Use();
  EXPECT_EQ(*owned.items, std::vector<std::string>{"chef"}) << "an owned skin changes nothing";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(store->GetString("PlayerOwnedSkins", ""), saved);
  EXPECT_EQ(globalData->saveData->playerEquippedSkin.value(), "default_gd_skin") << "it is not put on";
}

TEST_F(ConsumableItemsTest, TheUpdatableMoneyPackFollowsTheNextAreaCostAtMostOncePerInterval) {
  CI::UpdatableMoneyConsumableItem pack;
  pack.uniqueID = "pack";
  pack.currency = {CurrencyType::BlueMoney, 0};
  pack.spendAreaCostMultiplier = 0.5f;
  std::vector<uint64_t> values;
  pack.OnValueChanged.Add([&](uint64_t v) { values.push_back(v); });
  auto& cost = globalData->saveData->nextSpendAreaCost;
  cost.SetValue({CurrencyType::BlueMoney, 1000});
  StartStore({&pack});  // initialises its items
  EXPECT_EQ(pack.currency.value, 500u);
  EXPECT_FLOAT_EQ(pack.updateIntervalInSeconds, 420.0f) << "the remote interval's default";
  EXPECT_TRUE(pack.IsUpdateCooldown());

  // Within the interval a new cost is dropped, not kept for later.
  Advance(10.0);
  cost.SetValue({CurrencyType::BlueMoney, 2000});
  EXPECT_EQ(pack.currency.value, 500u);
  Advance(420.0);
  EXPECT_FALSE(pack.IsUpdateCooldown());
  EXPECT_EQ(pack.currency.value, 500u);
  cost.SetValue({CurrencyType::BlueMoney, 3000});
  EXPECT_EQ(pack.currency.value, 1500u);
  // ForceUpdate takes the cost of its moment, cooldown or not.
  cost.currentValue = {CurrencyType::BlueMoney, 4000};
  pack.ForceUpdate();
  EXPECT_EQ(pack.currency.value, 2000u);
  EXPECT_EQ(values, (std::vector<uint64_t>{500, 1500, 2000}));

  // It pays what it is worth now.
  uint64_t paid = 0;
  currency->OnCurrencyValueAdded.Add([&](CurrencyType, uint64_t amount, const std::string&) { paid = amount; });
  pack.Use();
  EXPECT_EQ(paid, 2000u);
}

TEST_F(ConsumableItemsTest, TheUpdatableMoneyAmountIsAWholeAmountForEveryProduct) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    float multiplier;
    uint64_t cost;
    uint64_t amount;
  } cases[] = {
      {"a share", 0.5f, 1000, 500},
      {"a fraction is cut off", 0.5f, 3, 1},
      {"in single precision", 1.0f, 16'777'217, 16'777'216},
      {"a negative multiplier", -2.0f, 1000, 0},
      {"not a number", std::nanf(""), 1000, 0},
      {"beyond the largest amount", 1e30f, 1000, std::numeric_limits<uint64_t>::max()},
      {"infinite", inf, 1000, std::numeric_limits<uint64_t>::max()},
      {"minus infinity", -inf, 1000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CI::UpdatableMoneyConsumableItem::AmountFor(c.multiplier, c.cost), c.amount) << c.name;
  }
  // The same through the pack itself.
  CI::UpdatableMoneyConsumableItem pack;
  pack.spendAreaCostMultiplier = -1.0f;
  pack.Init();
  EXPECT_EQ(pack.currency.value, 0u);
}

TEST_F(ConsumableItemsTest, CurrencyPacksAreEqualByIdAndAmountAndUpdatableOnesOnlyToTheirOwnKind) {
  CI::CurrencyConsumableItem sameMoney;
  sameMoney.uniqueID = "money";
  sameMoney.currency = money.currency;
  CI::CurrencyConsumableItem moreMoney;
  moreMoney.uniqueID = "money";
  moreMoney.currency = {CurrencyType::BlueMoney, 2000};
  CI::CurrencyConsumableItem otherId;
  otherId.uniqueID = "cash";
  otherId.currency = money.currency;
  CI::GemCurrencyConsumableItem gemKind;
  gemKind.uniqueID = "money";
  gemKind.currency = money.currency;
  auto updatable = [&](float multiplier, float interval) {
    auto pack = std::make_unique<CI::UpdatableMoneyConsumableItem>();
    pack->uniqueID = "money";
    pack->currency = money.currency;
    pack->spendAreaCostMultiplier = multiplier;
    pack->updateIntervalInSeconds = interval;
    return pack;
  };
  auto pack = updatable(0.5f, 300.0f);
  auto samePack = updatable(0.5f, 300.0f);
  auto otherMultiplier = updatable(0.25f, 300.0f);
  auto otherInterval = updatable(0.5f, 420.0f);
  CI::DemandEnergyConsumableItem energy;
  energy.uniqueID = "money";
  const struct {
    const char* name;
    const CI::ConsumableItem& a;
    const CI::ConsumableItem& b;
    bool equal;
  } cases[] = {
      {"same id and amount", money, sameMoney, true},
      {"another amount", money, moreMoney, false},
      {"another id", money, otherId, false},
      {"a gem pack with the same id and amount", money, gemKind, true},
      {"a money pack to an updatable one", money, *pack, true},
      {"an updatable pack to a money one", *pack, money, false},
      {"updatable packs alike", *pack, *samePack, true},
      {"another multiplier", *pack, *otherMultiplier, false},
      {"another interval", *pack, *otherInterval, false},
      {"another kind of item", money, energy, false},
      {"an energy pack to itself only", energy, energy, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.name;
}

TEST_F(ConsumableItemsTest, AModifierItemShowsItsWorkTimeOnceLoadedAndAppliesItWhenUsed) {
  Core::StatsSystem::Stats::StatBase speed;
  speed.uniqueId = "speed";
  speed.defaultStatValue = 1.0f;
  speed.maxValue = 10.0f;
  speed.Init();
  Core::StatsSystem::Stats::TimeFloatModifier boost;
  boost.Construct(1.5f, Core::StatsSystem::Stats::ModifierValueType::Multiply);
  boost.uniqueID = "speed_boost";
  boost.timeSettings.modifierWorkTimeInSeconds = 600;
  Engine::Assets::AssetRegistry::RegisterDataAsset<StatModifier>("T/speed", [&](StatModifier& asset) {
    asset.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&boost);
    asset.addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&speed);
  });
  world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/speed", 1.0);

  CI::ModifierConsumableItem item;
  item.uniqueID = "speed";
  item.modifierRef = Engine::Assets::AssetReferenceT<StatModifier>("T/speed");
  item.Init();
  EXPECT_FLOAT_EQ(item.Duration_seconds(), 0.0f) << "nothing to show before the load";
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(item.modifier); }, 2.0));
  EXPECT_FLOAT_EQ(item.Duration_seconds(), 600.0f);
  EXPECT_FLOAT_EQ(speed.StatValue(), 1.0f) << "initialising applies nothing";

  int applied = 0;
  item.modifier->OnModifierApplied.Add([&](StatModifier*) { ++applied; });
  item.Use();
  EXPECT_EQ(applied, 0) << "the use waits for its own load";
  ASSERT_TRUE(RunUntil([&] { return applied == 1; }, 2.0));
  EXPECT_FLOAT_EQ(speed.StatValue(), 1.5f);

  // A modifier that cannot be had applies nothing.
  for (const char* address : {"", "T/missing"}) {
    CI::ModifierConsumableItem broken;
    broken.uniqueID = "broken";
    broken.modifierRef = Engine::Assets::AssetReferenceT<StatModifier>(address);
    broken.Use();
    Advance(2.0);
    EXPECT_FALSE(broken.modifier) << address;
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"broken\" names no modifier"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'T/missing' of \"broken\" did not load"));
  EXPECT_EQ(applied, 1);

  // Authoring: a timed modifier gives its work time, another kind is cleared.
  CI::ModifierConsumableItem authored;
  authored.modifier = item.modifier;
  authored.OnValidate();
  EXPECT_FLOAT_EQ(authored.duration_seconds, 600.0f);
  Core::StatsSystem::Stats::FloatModifier plain;
  StatModifier untimed;
  untimed.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&plain);
  authored.modifier = Ptr<StatModifier>(&untimed);
  EXPECT_FLOAT_EQ(authored.Duration_seconds(), 0.0f);
  authored.OnValidate();
  EXPECT_FALSE(authored.modifier);
}

}  // namespace
