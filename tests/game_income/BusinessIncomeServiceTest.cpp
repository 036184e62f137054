#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "engine/net/Http.h"
#include "IncomeWindows.h"
#include "engine/ui/Text.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::BusinessData;
using Core::Income::BusinessIncomeService;
using Core::UI::Providers::BusinessIncomeUIProvider;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
using Infrastructure::Services::InternetStatus;
namespace BI = Core::UI::BusinessIncome;

// The truck earns 3,600 an hour at level 1 (full at 50) and 7,200 at level 2; the coffee house has
// no income rows.
class BusinessIncomeTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    table.data = {{1, 500, 3600, 50}, {2, 900, 7200, 100}};
    truck.locationKey = LocationKey::H1_HotDog_Truck;
    truck.incomeData = Ptr<Core::Income::BusinessIncomeTable>(&table);
    coffee.locationKey = LocationKey::C1_Coffee_House;
    catalogue.businesses = {Ptr<BusinessData>(&truck), Ptr<BusinessData>(&coffee)};
    Orvanta::remoteConfig().BusinessesIncomeData = R"({"isEnabled":true})";
    BusinessIncomeUIProvider::Reset();
    Engine::Devices::InAppStore::Reset();
    Engine::Devices::InAppStore::SetListing({{"auto_collect", Engine::Devices::StoreProductType::Consumable, true, 2, "USD"}});
    products.productsData = {Ptr<Core::IAP::IAPProductData>(&autoCollect)};
    iap.allProductsData = Ptr<Core::IAP::IAPProducts>(&products);
  }
  void TearDown() override {
    if (upgradeListener) BusinessIncomeUIProvider::BusinessUpgradeRequest.Remove(upgradeListener);
    service.reset();
    locator.reset();
    Orvanta::remoteConfig().BusinessesIncomeData.reset();
    InternetStatus::ResetForNewRun();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    OrvantaSpace::OrvantaManager::initialized = false;
    BusinessIncomeUIProvider::Reset();
    Engine::Devices::InAppStore::Reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    WorldTest::TearDown();
  }
  // Starts a run whose previous run ended `offlineMinutes` ago.
  void Start(double offlineMinutes, bool online) {
    service.reset();
    store->SetString("user_time_tracker",
                     R"({"DateTimeTicks":)" +
                         std::to_string(TestSupport::kTestStartUtcTicks -
                                        static_cast<int64_t>(offlineMinutes * 60.0 * Engine::kTicksPerSecond)) +
                         "}");
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    OrvantaSpace::OrvantaManager::initialized = true;  // the clock reads the saved time at once
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(tracker.get());
    locator->Register(&catalogue);
    locator->Register(&iap);
    Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::Net::NetworkReachability::NotReachable);
    service = std::make_unique<BusinessIncomeService>();
    locator->Register(service.get());
  }
  float Income() { return service->GetProgressData(LocationKey::H1_HotDog_Truck)->incomeValue; }
  void Complete() { globalData->saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck); }

  Core::Income::BusinessIncomeTable table;
  BusinessData truck, coffee;
  Core::Businesses::AllBusinessesData catalogue;
  Core::IAP::IAPProductData autoCollect{"auto_collect"};
  Core::IAP::IAPProducts products;
  Core::IAP::IAPProvider iap;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<BusinessIncomeService> service;
  IncomeTests::IncomeWindows windows;
  // A test's own listener on the static request event; it must not outlive the test.
  Engine::SubscriptionId upgradeListener = 0;
};

TEST_F(BusinessIncomeTest, TheOfflineTimeAccruesOnceAtStartWhenOnlineAndAClockThatWentBackAddsNothing) {
  struct Case {
    const char* name;
    double offlineMinutes;
    bool online;
    float expected;
  };
  const Case cases[] = {
      {"two hours, online", 120.0, true, 7205.5f},
      {"two hours, offline", 120.0, false, 5.5f},
      {"the clock went back half an hour", -30.0, true, 5.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->SetString("CompletedBusinesses", R"({"items":[5]})");
    store->SetString("business_income_service",
                     R"({"progressData":[{"locationKey":5,"level":1,"incomeValue":5.5,"isAutoCollectEnabled":false}]})");
    Start(c.offlineMinutes, c.online);
    EXPECT_FLOAT_EQ(Income(), c.expected);
    EXPECT_NE(BusinessIncomeUIProvider::OpenButton(), nullptr);
  }
}

TEST_F(BusinessIncomeTest, EveryTenSecondsACompletedBusinessGainsItsShareUncappedAndSavesOncePerPass) {
  Start(0.0, true);
  EXPECT_FALSE(store->HasKey("business_income_service")) << "waiting for a first completed business";
  Complete();
  ASSERT_NE(service->GetProgressData(LocationKey::C1_Coffee_House), nullptr) << "one record per business";
  EXPECT_FLOAT_EQ(Income(), 0.0f) << "a late start adds no offline time";
  Advance(10.05);
  EXPECT_FLOAT_EQ(Income(), 10.0f);
  EXPECT_NE(store->GetString("business_income_service").find(R"("incomeValue":10)"), std::string::npos);
  Advance(60.5);  // a pass takes 10 s and a frame per business
  EXPECT_FLOAT_EQ(Income(), 70.0f) << "past the maximum of 50 it keeps growing";
  EXPECT_EQ(service->GetProgressData(LocationKey::C1_Coffee_House)->incomeValue, 0.0f);

  BusinessIncomeUIProvider::AutoCollectChangeRequest.Invoke(service->GetProgressData(LocationKey::H1_HotDog_Truck), true);
  Advance(10.0);
  EXPECT_EQ(currency->GetValue(CurrencyType::Bill), 80u) << "auto-collect empties it at the next pass";
  EXPECT_FLOAT_EQ(Income(), 0.0f);
}

TEST_F(BusinessIncomeTest, CollectingPaysTheWholePartAsBillAndKeepsTheFraction) {
  struct Case {
    float accrued;
    uint64_t paid;
    float left;
  };
  // 2^42: far past a 32-bit amount, and exact in single precision.
  const Case cases[] = {{12.75f, 12, 0.75f}, {0.9f, 0, 0.9f}, {4398046511104.0f, 4'398'046'511'104u, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accrued);
    store->SetString("CompletedBusinesses", R"({"items":[5]})");
    Start(0.0, false);
    service->GetProgressData(LocationKey::H1_HotDog_Truck)->SetIncomeValue(c.accrued);
    int answered = 0;
    BusinessIncomeUIProvider::IncomeCollectRequest.Invoke(LocationKey::H1_HotDog_Truck, [&] { ++answered; });
    EXPECT_EQ(currency->GetValue(CurrencyType::Bill), c.paid);
    EXPECT_FLOAT_EQ(Income(), c.left);
    EXPECT_EQ(answered, c.paid > 0 ? 1 : 0);
    store->DeleteKey("currency_data");
  }
}

TEST_F(BusinessIncomeTest, UpgradesPayTheCurrentRowAndStopAtTheLastRow) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  Start(0.0, false);
  std::vector<int> answers;
  auto upgrade = [&] {
    BusinessIncomeUIProvider::BusinessUpgradeRequest.Invoke(
        LocationKey::H1_HotDog_Truck, [&](const Core::Income::BusinessIncomeUpgradeData& row, int rows) {
          answers.push_back(row.level * 10 + rows);
        });
  };
  currency->SetValue(CurrencyType::BlueMoney, 499);
  upgrade();
  EXPECT_TRUE(answers.empty()) << "not enough money";
  currency->SetValue(CurrencyType::BlueMoney, 1000);
  upgrade();
  EXPECT_EQ(answers, (std::vector<int>{22}));
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 500u);
  upgrade();
  EXPECT_EQ(answers.size(), 1u) << "the last row has nothing above it";
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 500u);

  // A saved level beyond the table earns at the last row.
  store->SetString("business_income_service",
                   R"({"progressData":[{"locationKey":5,"level":7,"incomeValue":0,"isAutoCollectEnabled":false}]})");
  Start(60.0, true);
  EXPECT_FLOAT_EQ(Income(), 7200.0f);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto* window = windows.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->views.size(), 1u) << "only businesses with rows";
  EXPECT_EQ(window->totalIncomeText->text(), "7200<size=-10>/h</size>");
}

TEST_F(BusinessIncomeTest, AFailedPurchaseAnswersFailedAndASwitchedOffServiceTouchesNoSave) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  Start(0.0, false);
  std::vector<UICallback> answers;
  InternetStatus::OnConnected.Invoke();  // the store comes up
  Step(2);
  using Engine::Devices::InAppStore;
  InAppStore::SetAnswer(InAppStore::kPurchase,
                        Engine::Devices::StoreAnswer::Fail(Engine::Devices::StorePurchaseFailure::UserCancelled));
  BusinessIncomeUIProvider::AutoCollectPurchaseRequest.Invoke(autoCollect, [&](UICallback c) { answers.push_back(c); });
  Step(2);
  InAppStore::ClearAnswers();
  BusinessIncomeUIProvider::AutoCollectPurchaseRequest.Invoke(autoCollect, [&](UICallback c) { answers.push_back(c); });
  Step(2);
  EXPECT_EQ(answers, (std::vector<UICallback>{UICallback::Failed, UICallback::Success}));

  Orvanta::remoteConfig().BusinessesIncomeData = R"({"isEnabled":false})";
  store->DeleteKey("business_income_service");
  Start(120.0, true);
  EXPECT_FALSE(store->HasKey("business_income_service"));
  EXPECT_EQ(service->GetProgressData(LocationKey::H1_HotDog_Truck), nullptr);
}


// ---- The window, its rows and their widgets.

TEST_F(BusinessIncomeTest, TheWindowListsEveryBusinessWithRowsAndCountsOnlyTheCompletedOnesInTheTotal) {
  coffee.incomeData = Ptr<Core::Income::BusinessIncomeTable>(&table);
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  Start(0.0, false);
  auto* open = BusinessIncomeUIProvider::OpenButton();
  ASSERT_NE(open, nullptr);
  open->button->Press();
  auto* window = windows.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->views.size(), 2u);
  EXPECT_EQ(window->totalIncomeText->text(), "3600<size=-10>/h</size>");
  EXPECT_EQ(window->views[0]->incomeText->text(), "3600<size=-10>/h</size>");
  auto* locked = window->views[1]->upgradeButton.get();
  currency->SetValue(CurrencyType::BlueMoney, 10000);
  EXPECT_FALSE(locked->IsEnabled()) << "a locked row's upgrade stays off";
  int requests = 0;
  upgradeListener = BusinessIncomeUIProvider::BusinessUpgradeRequest.Add([&](LocationKey, auto) { ++requests; });
  locked->button->Press();
  EXPECT_EQ(requests, 0);
  BusinessIncomeUIProvider::UpdateTotalIncome(12500);
  EXPECT_EQ(window->totalIncomeText->text(), "12500<size=-10>/h</size>");

  // Opening again refills: the old rows go first.
  Engine::Ptr<BI::BusinessIncomeView> old = window->views[0];
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  Step(1);
  EXPECT_FALSE(old) << "destroyed before the new rows were made";
  EXPECT_EQ(windows.Window()->views.size(), 2u);
}

TEST_F(BusinessIncomeTest, TheCollectButtonLightsFromOneWholeBillAndTheBarShowsWholeUnits) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  store->SetString("business_income_service",
                   R"({"progressData":[{"locationKey":5,"level":2,"incomeValue":0.99,"isAutoCollectEnabled":false}]})");
  Start(0.0, false);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto& row = *windows.Window()->views[0];
  auto* record = service->GetProgressData(LocationKey::H1_HotDog_Truck);
  EXPECT_FALSE(row.collectButton->IsEnabled()) << "0.99";
  record->SetIncomeValue(1.0f);
  EXPECT_TRUE(row.collectButton->IsEnabled()) << "1.0";
  record->SetIncomeValue(12.7f);
  EXPECT_EQ(row.progressBar->progressText->text(), "12 / 100");
  record->SetIncomeValue(3.4f);
  row.collectButton->button->Press();
  EXPECT_EQ(currency->GetValue(CurrencyType::Bill), 3u);
  EXPECT_NEAR(record->incomeValue, 0.4f, 1e-5f);
  EXPECT_FALSE(row.collectButton->IsEnabled()) << "0.4 left";
  record->SetIncomeValue(100.0f);
  EXPECT_TRUE(row.progressBar->IsMaxProgress());
  EXPECT_FALSE(row.progressBar->progressArrows->activeSelf()) << "at the cap the arrows go";
  record->SetIncomeValue(10.0f);
  EXPECT_TRUE(row.progressBar->progressArrows->activeSelf());
}

TEST_F(BusinessIncomeTest, TheUpgradeButtonFollowsTheMoneyAndStopsAtTheTopLevel) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  Start(0.0, false);
  currency->SetValue(CurrencyType::BlueMoney, 100);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto& row = *windows.Window()->views[0];
  auto& upgrade = *row.upgradeButton;
  EXPECT_EQ(upgrade.nextUpgradeLevelText->text(), "1");
  EXPECT_FALSE(upgrade.IsEnabled()) << "500 needed";
  currency->SetValue(CurrencyType::BlueMoney, 600);
  EXPECT_TRUE(upgrade.IsEnabled());
  upgrade.button->Press();
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 100u);
  EXPECT_EQ(row.incomeText->text(), "7200<size=-10>/h</size>");
  EXPECT_TRUE(upgrade.IsMaxUpgrade()) << "two rows: level 2 is the top";
  currency->SetValue(CurrencyType::BlueMoney, 100000);
  EXPECT_FALSE(upgrade.IsEnabled()) << "no longer follows the balance";
}

TEST_F(BusinessIncomeTest, WithoutAManagerTheAutomaticCollectionSwitchIsFreeAndSaved) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  Start(0.0, false);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto& toggle = *windows.Window()->views[0]->autoCollectToggle;
  toggle.toggle->SetIsOn(true);
  EXPECT_TRUE(service->GetProgressData(LocationKey::H1_HotDog_Truck)->isAutoCollectEnabled);
  EXPECT_NE(store->GetString("business_income_service").find(R"("isAutoCollectEnabled":true)"), std::string::npos);
  EXPECT_EQ(windows.provider.spawnedManagerUI.get(), nullptr) << "the offer never opens";
  toggle.toggle->SetIsOn(false);
  EXPECT_FALSE(service->GetProgressData(LocationKey::H1_HotDog_Truck)->isAutoCollectEnabled);
}

TEST_F(BusinessIncomeTest, ARowStaysActiveWhileAnyOfItsNinePointsIsInTheViewport) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  coffee.incomeData = Ptr<Core::Income::BusinessIncomeTable>(&table);
  Start(0.0, false);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto* window = windows.Window();
  ASSERT_EQ(window->views.size(), 2u);
  struct Case {
    const char* name;
    Engine::Vector2 at;
    bool active;
  };
  // The viewport is 400 x 250 around its centre; a row 400 x 100.
  const Case cases[] = {
      {"inside", {0.0f, 0.0f}, true},
      {"its bottom edge and corners inside", {0.0f, 160.0f}, true},
      {"only its top edge on the viewport's bottom edge", {0.0f, -175.0f}, true},
      {"wholly below", {0.0f, -260.0f}, false},
      {"its bottom edge on the viewport's top edge", {0.0f, 175.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rect = Engine::UI::RectOf(*window->views[1]->gameObject());
    rect->SetAnchoredPosition(c.at);
    window->views[1]->gameObject()->SetActive(true);
    window->UpdateViewsVisibility();
    EXPECT_EQ(window->views[1]->gameObject()->activeSelf(), c.active);
  }
}

TEST_F(BusinessIncomeTest, RowsAreCheckedAgainstTheViewportAsItIsLaidOutNotAsItWasWhenTheRowsWereMade) {
  store->SetString("CompletedBusinesses", R"({"items":[5]})");
  coffee.incomeData = Ptr<Core::Income::BusinessIncomeTable>(&table);
  Start(0.0, false);
  BusinessIncomeUIProvider::ShowRequest.Invoke();
  auto* window = windows.Window();
  ASSERT_EQ(window->views.size(), 2u);
  // The window's layout grows the viewport after the rows were made: a row in its new upper part shows.
  window->scrollRect->viewport->SetSizeDelta({400.0f, 600.0f});
  auto* rect = Engine::UI::RectOf(*window->views[0]->gameObject());
  rect->SetAnchoredPosition({0.0f, 240.0f});
  window->UpdateViewsVisibility();
  EXPECT_TRUE(window->views[0]->gameObject()->activeSelf());
}

}  // namespace
