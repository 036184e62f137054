/*
 * Checks the business catalogue and the service that unlocks, purchases and completes its entries.
 * SetUp fills a catalogue of four and replaces the two popup windows with templates whose chain
 * entries are merely counted. Start then registers the services in order, so a test must write
 * saved lists and remote rows before calling it. After that, ReachStars plays a level change, and
 * the tests read the events, the counters, the currency and the spawned windows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::BusinessData;
using Core::Businesses::BusinessesService;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

// A catalogue of four: the truck (bought), the coffee house, the gas station and an unplaced
// helicopter; stars 0, 9, 9 and 48 as authored.
class BusinessesTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Add("CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0);
    Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_2, 9);
    Add("CT_building_GS", LocationKey::GS_Gas_Station, CityPlacementKey::Placement_3, 9);
    Add("CT_Helicopter", LocationKey::Helicopter, CityPlacementKey::None, 48);
    ux.remoteData.isCompletedBusinessUIEnabled = true;
    // A process-wide pointer to a member of this fixture, which is why TearDown clears it.
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    // The windows' entries are counted where the popup chain would take them.
    unlockUi.businessUnlockUIPrefab = Engine::Template("unlock_banner", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::BusinessUnlockUI>();
    });
    completeUi.mainUIPrefab = Engine::Template("complete_window", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::BusinessCompleteUI>();
    });
    // Subscribed before the providers wake, so no entry can slip past the counters.
    unlockUi.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData&) { ++unlockEntries; });
    completeUi.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData&) { ++completeEntries; });
    unlockUi.ManualAwake();
    completeUi.ManualAwake();
    pack.uniqueID = "money_pack";
    pack.currency = {CurrencyType::BlueMoney, 500};
    // The order of the rows matters: the coffee house row is last and empty, and a lookup that
    // finds no row falls back to the last one.
    rewards.rewardsData = {{LocationKey::H1_HotDog_Truck, {Ptr<Core::ConsumableItems::ConsumableItem>(&pack)}},
                           {LocationKey::C1_Coffee_House, {}}};
    service.completedBusinessRewardsData = Ptr<Core::Businesses::CompletedBusinessRewardsData>(&rewards);
    // A fake business is one whose completion is not celebrated, even when it is the last in the
    // saved list.
    service.fakeBusinesses = {LocationKey::Helicopter};
  }
  void TearDown() override {
    // The locator goes first, while the services it holds, which are members of this fixture,
    // still exist.
    locator.reset();
    // The remote config outlives the test, so rows left here would steer the next one.
    Orvanta::remoteConfig().BusinessesData.reset();
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    WorldTest::TearDown();
  }
  void Add(const char* id, LocationKey key, CityPlacementKey slot, int stars) {
    auto b = std::make_unique<BusinessData>();
    b->uniqueID = id;
    b->locationKey = key;
    b->cityPlacementKey = slot;
    b->requiredStars = stars;
    // The catalogue gets a bare pointer and the owned list keeps the object alive. Moving the
    // unique_ptr does not move the object, so the pointer stays good.
    catalogue.businesses.emplace_back(b.get());
    owned.push_back(std::move(b));
  }
  // Add fills only the list, not this map, so call it after Start. A key without an entry throws.
  BusinessData& Of(LocationKey key) { return *catalogue.businessDataByKey.at(key); }
  // Kept out of SetUp so that a test can prepare the store and the remote config first. It may be
  // called again within a test to load anew, but each call adds one more unlocked handler to the
  // same service.
  void Start() {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    locator->Register(&items);
    locator->Register(&catalogue);
    locator->Register(&service);
    auto go = Engine::GameObject::Create("Player");
    level = go->AddComponent<Core::Stars::PlayerLevelController>();
    service.playerLevelController = level;
    level->OnLevelChanged.Add(&service, &BusinessesService::PlayerLevelController_OnLevelChanged);
    service.OnBusinessUnlocked.Add([this](BusinessData* b) { events.push_back("unlocked " + b->uniqueID); });
  }
  // The level passed on is 2 every time. What differs between calls is the progress, so the
  // progress decides which businesses unlock.
  void ReachStars(int stars) {
    level->saveData.progress = stars;
    level->OnLevelChanged.Invoke(2);
  }

  std::vector<std::unique_ptr<BusinessData>> owned;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::ConsumableItems::ConsumableItemsDataStore items;
  AllBusinessesData catalogue;
  BusinessesService service;
  Core::Businesses::CompletedBusinessRewardsData rewards;
  Core::ConsumableItems::CurrencyConsumableItem pack;
  Infrastructure::Services::UserExperienceData ux;
  Core::UI::Providers::BusinessUnlockUIProvider unlockUi;
  Core::UI::Providers::BusinessCompleteUIProvider completeUi;
  int unlockEntries = 0, completeEntries = 0;
  Ptr<Core::Stars::PlayerLevelController> level;
  std::vector<std::string> events;
};

TEST_F(BusinessesTest, RemoteRowsSteerBusinessesNotYetBoughtAndFrozenRowsTheBoughtOnes) {
  // Key 5 is the truck, which makes it the one bought business here.
  store->SetString("UnlockedBusinesses", R"({"items":[5]})");
  // The truck's row tries to disable it, move it and raise its stars, and must have no effect
  // because the truck is owned. The row for XX matches nothing in the catalogue and is ignored.
  Orvanta::remoteConfig().BusinessesData =
      R"({"businessesRemote":[)"
      R"({"businessUniqueID":"CT_building_H1","isEnableBusiness":false,"cityPlacementKey":7,"requiredStars":3},)"
      R"({"businessUniqueID":"CT_building_C1","isEnableBusiness":false,"cityPlacementKey":5,"requiredStars":20},)"
      R"({"businessUniqueID":"CT_building_GS","requiredStars":1},)"
      R"({"businessUniqueID":"CT_building_XX","requiredStars":1}]})";
  Start();
  ASSERT_TRUE(globalData.saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  struct Case {
    LocationKey key;
    bool enabled;
    CityPlacementKey slot;
    int stars;
  };
  // The gas station shows that a row replaces every steered field: it names only the stars, yet
  // the authored Placement_3 becomes None.
  const Case cases[] = {
      {LocationKey::H1_HotDog_Truck, true, CityPlacementKey::Placement_1, 0},  // the frozen default row
      {LocationKey::C1_Coffee_House, false, CityPlacementKey::Placement_5, 20},
      {LocationKey::GS_Gas_Station, true, CityPlacementKey::None, 1},  // omitted fields take the row defaults
      {LocationKey::Helicopter, true, CityPlacementKey::None, 48},      // no row: as authored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.key));
    EXPECT_EQ(Of(c.key).isEnableBusiness, c.enabled);
    EXPECT_EQ(Of(c.key).cityPlacementKey, c.slot);
    EXPECT_EQ(Of(c.key).requiredStars, c.stars);
  }
  // Sorted by the stars in force after the merge: 0, 1, 20 and 48. The gas station now comes
  // before the coffee house, although the catalogue lists it later.
  std::vector<std::string> order;
  for (auto& b : catalogue.businessesByCompleteOrder) order.push_back(b->uniqueID);
  EXPECT_EQ(order, (std::vector<std::string>{"CT_building_H1", "CT_building_GS", "CT_building_C1", "CT_Helicopter"}));
}

TEST_F(BusinessesTest, PreviousAndNextCountOnlyPlacedEnabledBusinessesInUnlockOrder) {
  Start();
  BusinessData &truck = Of(LocationKey::H1_HotDog_Truck), &coffee = Of(LocationKey::C1_Coffee_House),
               &gas = Of(LocationKey::GS_Gas_Station), &heli = Of(LocationKey::Helicopter);
  EXPECT_EQ(catalogue.GetPreviousBusiness(&truck), nullptr);
  EXPECT_EQ(catalogue.GetPreviousBusiness(&coffee), &truck);
  // The coffee house and the gas station both need 9 stars, and the tie keeps their catalogue
  // order.
  EXPECT_EQ(AllBusinessesData::GetPreviousBusiness_static(&gas), &coffee);
  EXPECT_EQ(catalogue.GetPreviousBusiness(&heli), nullptr) << "no city slot";
  EXPECT_EQ(catalogue.GetNextBusiness(&truck), &coffee);
  EXPECT_EQ(catalogue.GetNextBusiness(&gas), nullptr);
  EXPECT_EQ(catalogue.GetNextBusiness(&heli), &truck) << "not in the order: the first";
  coffee.isEnableBusiness = false;
  // The flag was changed after loading and counts at once, so the filter is applied on each call
  // and not kept from Start.
  EXPECT_EQ(catalogue.GetNextBusiness(&truck), &gas);
  // The last business is not held to the city slot rule: the unplaced helicopter is returned,
  // although previous and next leave it out.
  EXPECT_EQ(AllBusinessesData::GetLastBusiness_static(), &heli);
  EXPECT_EQ(catalogue.GetRemoteJson(),
            R"({"businessesRemote":[{"businessUniqueID":"CT_building_H1","isEnableBusiness":true,"cityPlacementKey":1,"requiredStars":0},)"
            R"({"businessUniqueID":"CT_building_C1","isEnableBusiness":true,"cityPlacementKey":2,"requiredStars":9},)"
            R"({"businessUniqueID":"CT_building_GS","isEnableBusiness":true,"cityPlacementKey":3,"requiredStars":9},)"
            R"({"businessUniqueID":"CT_Helicopter","isEnableBusiness":true,"cityPlacementKey":0,"requiredStars":48}]})");
}

TEST_F(BusinessesTest, PurchaseAndCompletionAppendToTheSavedListsAndRaiseTheirEvents) {
  Start();
  // Added after Start, so only the two calls below are recorded, in the order they are made.
  service.OnBusinessPurchased.Add([this](BusinessData* b) { events.push_back("purchased " + b->uniqueID); });
  service.OnBusinessCompleted.Add([this](BusinessData* b) { events.push_back("completed " + b->uniqueID); });
  service.SetBusinessPurchased(&Of(LocationKey::C1_Coffee_House));
  service.SetBusinessCompleted(&Of(LocationKey::H1_HotDog_Truck));
  EXPECT_EQ(events, (std::vector<std::string>{"purchased CT_building_C1", "completed CT_building_H1"}));
  // The lists are saved as key numbers: 10 for the coffee house and 5 for the truck.
  EXPECT_NE(store->GetString("UnlockedBusinesses").find("10"), std::string::npos);
  EXPECT_NE(store->GetString("CompletedBusinesses").find("5"), std::string::npos);
}

TEST_F(BusinessesTest, AnExactStarMatchUnlocksTogetherCelebratesTheLastCompletedAndGrantsItsRewards) {
  Start();
  // Makes the truck the last completed business, so it is the truck's reward row that is paid out
  // below.
  service.SetBusinessCompleted(&Of(LocationKey::H1_HotDog_Truck));
  // Later checks are relative to this value, so they hold whatever balance the player starts with.
  const uint64_t before = currency.GetValue(CurrencyType::BlueMoney);
  std::vector<std::string> itemEvents;
  items.OnItemValueChanged.Add([&](Core::ConsumableItems::ConsumableItem* i, uint64_t v, const std::string& p) {
    itemEvents.push_back(i->uniqueID + " " + std::to_string(v) + " " + p);
  });
  // Stars are matched exactly: 8 unlocks nothing, not even the truck at 0, while 9 unlocks both
  // businesses that need 9.
  ReachStars(8);
  EXPECT_TRUE(events.empty()) << "no business needs exactly 8";
  EXPECT_EQ(unlockEntries, 0);
  ReachStars(9);
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked CT_building_C1", "unlocked CT_building_GS"}));
  // One window for the whole group, listing both unlocked businesses, while the unlock side adds
  // an entry for each of them.
  ASSERT_EQ(completeEntries, 1);
  ASSERT_TRUE(completeUi.spawnedUI);
  const auto& window = *completeUi.spawnedUI;
  ASSERT_EQ(window.unlockedBusinesses.size(), 2u);
  EXPECT_EQ(window.unlockedBusinesses[1].get(), &Of(LocationKey::GS_Gas_Station));
  EXPECT_EQ(unlockEntries, 2);
  ASSERT_TRUE(unlockUi.spawnedBusinessUnlockUI);
  EXPECT_EQ(unlockUi.spawnedBusinessUnlockUI->business.get(), &Of(LocationKey::GS_Gas_Station))
      << "the businesses unlocked together share one banner, showing the last";
  // The pack is granted and used up straight away: its count goes to 1 and back to 0, and the 500
  // it holds lands in the currency.
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), before + 500);
  EXPECT_EQ(itemEvents, (std::vector<std::string>{"money_pack 1 completed_business", "money_pack 0 completed_business"}));
  EXPECT_EQ(items.Count(&pack), 0u);

  // Nothing remembers the celebration: the next unlock shows and grants it again.
  ReachStars(48);
  EXPECT_EQ(completeEntries, 2);
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), before + 1000);
}

TEST_F(BusinessesTest, NoCelebrationWithoutACompletedBusinessForAFakeOneOrForAKeyTheCatalogueLacks) {
  struct Case {
    const char* name;
    const char* completedSaved;
    const char* logged;
  };
  // The last key in the saved list decides. Both lists begin with 5, the truck, which has a reward
  // row, yet there is no celebration because of the key that follows: 1000 is the fake helicopter
  // and 65 is a hospital the catalogue does not hold.
  const Case cases[] = {
      {"nothing completed yet", nullptr, nullptr},
      {"the last completed is a fake business", R"({"items":[5,1000]})", nullptr},
      {"a saved key of another build", R"({"items":[5,65]})", "AllBusinessesData has no business for location HS_Hospital."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the saved list, the counters and the events are reset before
    // Start loads again. A null entry leaves no list saved at all.
    store->DeleteKey("CompletedBusinesses");
    if (c.completedSaved) store->SetString("CompletedBusinesses", c.completedSaved);
    completeEntries = unlockEntries = 0;
    events.clear();
    Start();
    ReachStars(9);
    EXPECT_EQ(completeEntries, 0);
    EXPECT_EQ(unlockEntries, 2) << "the unlocked windows still show";
    // Only the key missing from the catalogue is an error; the first two cases are ordinary and
    // expect no message here.
    if (c.logged) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
    }
  }
}

TEST_F(BusinessesTest, ARewardTableWithoutTheBusinessLogsAndFallsBackToItsLastRow) {
  // The table is asked directly, so neither Start nor any service is needed.
  auto got = rewards.GetRewards(LocationKey::GS_Gas_Station);
  EXPECT_TRUE(got.empty()) << "the coffee house row, last in the table, is empty";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "<color=red>BusinessCompletedRewards doesn't contain data for businesses <GS_Gas_Station>.</color>"));
  EXPECT_EQ(rewards.GetRewards(LocationKey::H1_HotDog_Truck).size(), 1u);
  Core::Businesses::CompletedBusinessRewardsData empty;
  // With no rows there is no last one to fall back to, and the result is simply empty.
  EXPECT_TRUE(empty.GetRewards(LocationKey::H1_HotDog_Truck).empty());
}

}  // namespace
