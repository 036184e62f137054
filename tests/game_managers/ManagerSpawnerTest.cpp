#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>

#include "ManagerFixture.h"
#include "engine/dotnet/DateTime.h"

namespace ManagerTesting {
namespace {

constexpr int64_t kSecond = Engine::kTicksPerSecond;
const std::string kContext1 = R"("numID": 1, "uniqueID": T_Manager, "currentTileID": T_Area)";

TEST_F(ManagerTest, TheFirstOfferIsFreeAndItsHireRunsTheWorkTimeOnTheClock) {
  SpawnIdle();
  EXPECT_EQ(ManagerSpawner::Instance, spot.get());
  EXPECT_TRUE(TheManager().managerWorldUI->IsCardShown());
  EXPECT_TRUE(TheManager().managerWorldUI->IsAlertShown()) << "the alert shows while the player may walk in";
  EXPECT_FALSE(ManagerSpawner::IsPurchasedManager());
  EXPECT_TRUE(ManagerSpawner::CanActivateManager());

  WalkIn();
  ASSERT_TRUE(Window() && Window()->IsShown());
  EXPECT_TRUE(Window()->isFreeManager);
  EXPECT_TRUE(Face(Window()->freeGetButton->freeGetButton));
  EXPECT_EQ(Window()->freeGetButton->workTimeText->text(), "02m 00s");
  EXPECT_EQ(chainOrders, std::vector<float>{2.5f}) << "internal order 0.5 at draw order 2";
  EXPECT_FALSE(TheManager().managerOfferTrigger->IsInteractionEnabled());

  const int64_t hiredAt = Now();
  PressGet();
  EXPECT_FALSE(Window()->IsShown());
  EXPECT_EQ(events, (std::vector<std::string>{"manager_showed " + kContext1, "manager_free_activate " + kContext1,
                                              "manager_hided " + kContext1}));
  EXPECT_EQ(spot->localSaveData.endTime, hiredAt + 120 * kSecond);
  EXPECT_EQ(Saved(), R"({"showedAnalyticsNumID":2,"hidedAnalyticsNumID":2,"purchasedAnalyticsNumID":1,)"
                     R"("freeActivateAnalyticsNumID":2,"rvActivateAnalyticsNumID":1,"itemActivateAnalyticsNumID":1,)"
                     R"("isShowedFirstFree":true,"isPurchased":true,"endTime":)" +
                         std::to_string(hiredAt + 120 * kSecond) + "}");
  EXPECT_EQ(TheManager().ManagerType(), ManagerType::Temporary);
  EXPECT_TRUE(TheManager().managerWorldUI->IsTimerShown());
  EXPECT_FALSE(TheManager().managerWorldUI->IsCardShown());
  ASSERT_TRUE(Countdown() && Countdown()->IsShown());
  EXPECT_EQ(Countdown()->BoundTimer(), spot->workTimer.get());
  // The countdown's first tick comes with its start; it completes 120 s on.
  EXPECT_EQ(spot->workTimer->RemainTime().TotalSeconds(), 119.0);
  EXPECT_FALSE(TheManager().IsCanMove()) << "it spins first";
  Advance(2.1);
  EXPECT_TRUE(TheManager().IsCanMove());

  // When the work time is over the manager is idle again and offers itself, no longer for free.
  int ended = 0;
  spot->OnTimerComplete.Add([&] { ++ended; });
  Advance(119.0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(spot->IsPurchased());
  EXPECT_EQ(spot->localSaveData.endTime, 0);
  EXPECT_TRUE(TheManager().managerWorldUI->IsCardShown());
  EXPECT_FALSE(Countdown()->IsShown());
  ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 1.0));
  WalkIn();
  EXPECT_FALSE(Window()->isFreeManager);
  EXPECT_TRUE(Face(Window()->freeGetButton->rvGetButton));
  EXPECT_NE(std::find(events.begin(), events.end(),
                      R"(manager_showed "numID": 2, "uniqueID": T_Manager, "currentTileID": T_Area)"),
            events.end());
}

// What each way of hiring leaves in the record and which activation it reports.
TEST_F(ManagerTest, HireTransitions) {
  struct Case {
    const char* name;
    bool startTemporary50s;  // a temporary hire with 50 s left runs already
    bool permanentBefore;
    std::function<void(ManagerTest&)> act;
    bool purchased;
    int64_t endFromNow;  // -1: no end (permanent)
    ManagerType type;
    std::string lastEvent;
  };
  const std::vector<Case> cases = {
      {"rewarded video", false, false,
       [](ManagerTest& t) { t.spot->OnManagerSelected(ManagerType::Temporary, nullptr, false); }, true, 120,
       ManagerType::Temporary, "manager_rv_activate"},
      {"item from the offer", false, false,
       [](ManagerTest& t) {
         t.spot->OnManagerSelected(ManagerType::Temporary, &t.longItem, false);
         t.longItem.Use();
       },
       true, 300, ManagerType::Temporary, "manager_item_activate"},
      {"permanent from the offer", false, false,
       [](ManagerTest& t) { t.spot->OnManagerSelected(ManagerType::Permanently, nullptr, false); }, true, -1,
       ManagerType::Permanently, "manager_purchased"},
      {"item used from the inventory extends a running hire", true, false, [](ManagerTest& t) { t.longItem.Use(); },
       true, 350, ManagerType::Temporary, "manager_item_activate"},
      {"shop grant of this location", true, false, [](ManagerTest&) { ManagerSpawner::PermanentActivateManager(); },
       true, -1, ManagerType::Permanently, ""},
      {"granted product in the player's list", false, false,
       [](ManagerTest& t) {
         t.globalData.saveData->purchasedIAPProducts.SetValue({"manager_forever"});
       },
       true, -1, ManagerType::Permanently, ""},
      {"an item while permanent goes back to the inventory", false, true, [](ManagerTest& t) { t.longItem.Use(); },
       true, -1, ManagerType::Permanently, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SpawnIdle();
    if (c.startTemporary50s) {
      spot->OnManagerSelected(ManagerType::Temporary, nullptr, true);
      Advance(70.0);
    }
    if (c.permanentBefore) spot->OnManagerSelected(ManagerType::Permanently, nullptr, false);
    events.clear();
    const uint64_t owned = inventory.Count(&longItem);
    c.act(*this);
    EXPECT_EQ(spot->IsPurchased(), c.purchased);
    if (c.endFromNow < 0) {
      EXPECT_EQ(spot->localSaveData.endTime, 0);
    } else {
      EXPECT_NEAR(static_cast<double>(spot->localSaveData.endTime - Now()) / kSecond, static_cast<double>(c.endFromNow), 0.05);
      EXPECT_EQ(spot->workTimer->RemainTime().TotalSeconds(), static_cast<double>(c.endFromNow - 1));
    }
    EXPECT_EQ(TheManager().ManagerType(), c.type);
    EXPECT_EQ(ManagerSpawner::CanActivateManager(), c.type == ManagerType::Temporary);
    if (c.lastEvent.empty()) {
      EXPECT_TRUE(events.empty());
    } else {
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back().substr(0, c.lastEvent.size()), c.lastEvent);
    }
    EXPECT_EQ(inventory.Count(&longItem), owned + (c.permanentBefore ? 1 : 0));
  }
}

TEST_F(ManagerTest, AnItemAnswerReportsTheItemAndUsesExactlyOne) {
  ConsumableItemsDataStore::Add(&shortItem, 1, "test");
  ConsumableItemsDataStore::Add(&longItem, 2, "test");
  SpawnIdle();
  spot->localSaveData.isShowedFirstFree = true;
  WalkIn();
  EXPECT_EQ(Window()->useManagerItem, &longItem) << "the longest owned item";
  EXPECT_TRUE(Face(Window()->freeGetButton->itemGetButton));
  EXPECT_EQ(Window()->freeGetButton->workTimeText->text(), "05m 00s");
  const int64_t at = Now();
  PressGet();
  EXPECT_EQ(inventory.Count(&longItem), 1u);
  EXPECT_EQ(inventory.Count(&shortItem), 1u);
  EXPECT_EQ(spot->localSaveData.endTime, at + 300 * kSecond);
  // The window hides before the item is used.
  EXPECT_EQ(events, (std::vector<std::string>{"manager_showed " + kContext1, "manager_hided " + kContext1,
                                              "manager_item_activate " + kContext1 + R"(, "itemUniqueID": manager_300)"}));
}

TEST_F(ManagerTest, AnItemWithNoManagerToTakeItGoesBackToTheInventory) {
  ConsumableItemsDataStore::Add(&shortItem, 1, "reward");
  shortItem.Use();
  ConsumableItemsDataStore::Remove(&shortItem, 1, "reward");
  EXPECT_EQ(inventory.Count(&shortItem), 1u);
}

// The grant of the managers shop offer while a temporary hire runs: the hire is now for good, so
// its countdowns stop and its end does not take the manager away.
TEST_F(ManagerTest, APermanentGrantStopsTheRunningWorkTimerAndItsCountdowns) {
  SpawnIdle();
  WalkIn();
  PressGet();
  Advance(30.0);
  ASSERT_TRUE(spot->workTimer->IsWork());
  ManagerSpawner::PermanentActivateManager();
  EXPECT_FALSE(spot->workTimer->IsWork());
  EXPECT_FALSE(Countdown()->IsShown());
  EXPECT_TRUE(TheManager().managerWorldUI->IsCardShown());
  EXPECT_FALSE(TheManager().managerWorldUI->IsTimerShown());
  int ended = 0;
  spot->OnTimerComplete.Add([&] { ++ended; });
  Advance(120.0);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(spot->IsPurchased());
  EXPECT_EQ(spot->localSaveData.endTime, 0);
  EXPECT_EQ(TheManager().ManagerType(), ManagerType::Permanently);
  EXPECT_FALSE(Offerable());
}

TEST_F(ManagerTest, AGrantWrittenForAnotherLocationIsReadAsAPermanentHireWithItsNumbersAtOne) {
  Engine::PlayerPrefs::SetString(kSpot, R"({"isPurchased":true,"workTimeRemain":-1})");
  MakeSpot();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(spot->controledManager); }, 1.0)) << "a hired manager comes after 0.5 s";
  EXPECT_TRUE(spot->IsPurchased());
  EXPECT_FALSE(spot->IsTemporaryActive());
  EXPECT_EQ(TheManager().ManagerType(), ManagerType::Permanently);
  const auto& d = spot->localSaveData;
  for (int n : {d.showedAnalyticsNumID, d.hidedAnalyticsNumID, d.purchasedAnalyticsNumID, d.freeActivateAnalyticsNumID,
                d.rvActivateAnalyticsNumID, d.itemActivateAnalyticsNumID})
    EXPECT_EQ(n, 1);
  Advance(5.0);
  EXPECT_FALSE(Offerable()) << "a hired manager offers nothing";
}

TEST_F(ManagerTest, AHireThatEndedWhileTheGameWasClosedIsResetAtStart) {
  Engine::PlayerPrefs::SetString(kSpot, R"({"isShowedFirstFree":true,"isPurchased":true,"endTime":)" +
                                            std::to_string(Now() + kSecond / 2) + "}");
  MakeSpot();
  Step();
  EXPECT_FALSE(spot->IsPurchased());
  EXPECT_EQ(spot->localSaveData.endTime, 0);
  Advance(1.0);
  EXPECT_FALSE(spot->controledManager) << "an idle manager comes after spawnTime";
  ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 1.0));
}

TEST_F(ManagerTest, ASavedEndOutsideTheClocksRangeIsNoTemporaryHire) {
  for (int64_t end : {int64_t{-5}, Engine::DateTime::MaxTicks + 1, std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(end);
    TearDown();
    SetUp();
    Engine::PlayerPrefs::SetString(kSpot, R"({"showedAnalyticsNumID":4,"isPurchased":true,"endTime":)" + std::to_string(end) + "}");
    MakeSpot();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "lies outside the game clock's range"));
    EXPECT_FALSE(spot->IsPurchased());
    EXPECT_FALSE(spot->IsTemporaryActive());
    EXPECT_EQ(spot->localSaveData.showedAnalyticsNumID, 4) << "the rest of the record stays";
    ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 3.0));
  }
}

TEST_F(ManagerTest, ARemainingTimeBeyondTheTimersRangeSaturates) {
  Engine::PlayerPrefs::SetString(kSpot, R"({"isPurchased":true,"endTime":)" + std::to_string(Engine::DateTime::MaxTicks) + "}");
  MakeSpot();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(spot->controledManager); }, 1.0));
  EXPECT_EQ(spot->RemainingWorkSeconds(), std::numeric_limits<int>::max());
  EXPECT_TRUE(log.Contains("ActivateTimeManager. remainTime = 2147483647, localSaveData.endTime = " +
                           std::to_string(Engine::DateTime::MaxTicks)));
  EXPECT_TRUE(spot->workTimer->IsWork());
  EXPECT_EQ(TheManager().ManagerType(), ManagerType::Temporary);
}

TEST_F(ManagerTest, ASpotTheRemoteSwitchDoesNotEnableStaysInert) {
  remote.remoteData.managersData = {{kSpot, false}};
  MakeSpot();
  Advance(3.0);
  EXPECT_EQ(ManagerSpawner::Instance, nullptr);
  EXPECT_FALSE(spot->controledManager);
  EXPECT_FALSE(ManagerSpawner::HasManagerInLocation());
  EXPECT_EQ(ManagerSpawner::PurchasedManagerType(), ManagerType::Permanently);
  EXPECT_EQ(ManagerSpawner::UniqueID(), "");
}

TEST_F(ManagerTest, ASpotThatWaitsForAStepSpawnsNothingByItself) {
  MakeSpot(true);
  Advance(3.0);
  EXPECT_FALSE(spot->controledManager);
  spot->SpawnAndInit();
  EXPECT_TRUE(spot->controledManager);
}

// Spawned again, by a step or by a step beside the spot's own timed spawn, the spot keeps one
// manager: the one standing there goes back to its pool instead of walking on unowned.
TEST_F(ManagerTest, ASpotSpawnedAgainKeepsOneManager) {
  for (const bool spawnsByItself : {true, false}) {
    SCOPED_TRACE(spawnsByItself ? "the spot spawned one itself" : "a step spawned one");
    MakeSpot(!spawnsByItself);
    if (spawnsByItself) {
      ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 3.0));
    } else {
      spot->SpawnAndInit();
    }
    spot->SpawnAndInit();
    Advance(3.0);
    const auto managers = Engine::FindObjectsOfType<Manager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front(), spot->controledManager);
    ASSERT_TRUE(Offerable());
    WalkIn();
    ASSERT_TRUE(Window() && Window()->IsShown()) << "the manager standing there offers itself";
    Window()->closeButton->Press();
    Advance(0.5);
    spot->DespawnManager();
    Engine::Object::Destroy(spot->gameObject());
    Step();
  }
}

TEST_F(ManagerTest, OnlyThePlayerOpensTheOfferAndOnlyWhileItIsEnabled) {
  SpawnIdle();
  int opened = 0;
  TheManager().managerOfferTrigger->OnTriggered.Add([&](Core::Characters::IInteractableObject*) { ++opened; });
  auto go = Engine::GameObject::Create("Other");
  auto other = go->AddComponent<Toucher>();
  other->type = Core::Characters::CharacterType::Assistant;
  TheManager().managerOfferTrigger->Interact(other.get());
  TheManager().managerOfferTrigger->Interact(nullptr);
  EXPECT_EQ(opened, 0);
  spot->DisableOfferTrigger();
  WalkIn();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(TheManager().managerWorldUI->IsAlertShown());
}

TEST_F(ManagerTest, ClosingTheOfferHiresNoOneAndOffersAgain) {
  SpawnIdle();
  WalkIn();
  Window()->closeButton->Press();
  EXPECT_FALSE(spot->IsPurchased());
  EXPECT_FALSE(spot->localSaveData.isShowedFirstFree);
  EXPECT_TRUE(Offerable());
  EXPECT_EQ(events, (std::vector<std::string>{"manager_showed " + kContext1, "manager_hided " + kContext1}));
}

// Pick-ups: (g x value) x m in single precision, truncated; out-of-range products saturate.
TEST_F(ManagerTest, PickUpsConvertTheirSinglePrecisionProduct) {
  SpawnIdle();
  Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder stats;
  stats.Init();
  data.freeStats = Ptr<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>(&stats);
  TheManager().SetManagerType(ManagerType::Temporary);
  struct Case {
    uint64_t value;
    float multiplier;
    uint64_t credited;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {100, 1.0f, 100},
      {100, 1.5f, 150},
      {123456789, 1.0f, 123456792},  // the nearest float
      {7, 0.5f, 3},                  // truncated toward zero
      {100, -2.0f, 0},
      {100, nan, 0},
      {10'000'000'000ULL, 1e30f, std::numeric_limits<uint64_t>::max()},
  };
  using Infrastructure::Currencies::CurrencyType;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    stats.defaultIncomeMultiplier = c.multiplier;
    uint64_t reported = 1;
    auto id = TheManager().OnResourceCollected.Add(
        [&](Core::Characters::ICanResourceCollect*, Core::Income::ResourceItem*, CurrencyType, uint64_t amount,
            const std::string& place) {
          reported = amount;
          EXPECT_EQ(place, "currency_income_loot");
        });
    const uint64_t before = currency.GetValue(CurrencyType::Gem);
    TheManager().HandleCollect(nullptr, CurrencyType::Gem, c.value, "currency_income_loot");
    EXPECT_EQ(reported, c.credited);
    // The store ignores an amount that would overflow the balance.
    const uint64_t expected = c.credited > std::numeric_limits<uint64_t>::max() - before ? before : before + c.credited;
    EXPECT_EQ(currency.GetValue(CurrencyType::Gem), expected);
    TheManager().OnResourceCollected.Remove(id);
  }
}

TEST_F(ManagerTest, StatsFollowTheHireKind) {
  SpawnIdle();
  Core::Characters::IIncomeMultiplierStatValue* stat = nullptr;
  ASSERT_TRUE(RunUntil([&] { return TheManager().TryGetStats(stat); }, 1.0)) << "both stats load";
  EXPECT_EQ(stat->IncomeMultiplier(), 2.0f) << "an idle manager counts as permanent";
  TheManager().SetManagerType(ManagerType::Temporary);
  ASSERT_TRUE(TheManager().TryGetStats(stat));
  EXPECT_EQ(stat->IncomeMultiplier(), 1.0f);
}

TEST_F(ManagerTest, TheProviderShowsAndHidesAsItsCallersExpect) {
  int shown = 0, hidden = 0;
  auto s = ManagerUIProvider::OnOfferUIShow.Add([&] { ++shown; });
  auto h = ManagerUIProvider::OnOfferUIHide.Add([&] { ++hidden; });
  ManagerUIProvider::Hide();
  ManagerUIProvider::HideAll();
  EXPECT_EQ(hidden, 0) << "nothing to hide";
  EXPECT_FALSE(Window());
  ManagerUIProvider::Show();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(Window());
  ManagerUIProvider::Hide();
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(Window()) << "the window stays for the next show";
  ManagerUIProvider::HideAll();
  EXPECT_EQ(hidden, 2);
  Step();
  EXPECT_FALSE(Window());
  ManagerUIProvider::OnOfferUIShow.Remove(s);
  ManagerUIProvider::OnOfferUIHide.Remove(h);
}

TEST_F(ManagerTest, TheRemoteSwitchReadsItsListAndSaysNoToAnIdItDoesNotName) {
  ManagersRemoteData::RemoteData parsed;
  parsed.SetJson(R"({"managersData":[{"managerID":"A"},{"managerID":"B","isEnable":false},{"managerID":"A","isEnable":false}]})",
                 parsed);
  ManagersRemoteData switchData;
  switchData.remoteData = parsed;
  EXPECT_TRUE(switchData.IsEnableManager("A")) << "isEnable defaults to true; the first part counts";
  EXPECT_FALSE(switchData.IsEnableManager("B"));
  EXPECT_FALSE(switchData.IsEnableManager("C"));
  EXPECT_NE(switchData.GetJson().find("\"managerID\": \"B\""), std::string::npos);
}

}  // namespace
}  // namespace ManagerTesting
