#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Locations::ProgressManager;
using Engine::Ptr;

// A location whose areas and graph each test describes as "A>B" edges; open areas are authored open.
class ProgressManagerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Events reach the native plugin only once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    business.uniqueID = "CT_building_H1";
    business.locationKey = LocationKey::H1_HotDog_Truck;
    business.businessTitle = "Hot Dog Truck";
    catalogue.businesses = {Ptr<Core::Businesses::BusinessData>(&business)};
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      analytics.push_back(name + " " + context);
    });
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    OrvantaSpace::OrvantaManager::initialized = false;
    Orvanta::remoteConfig().SpendAreaOpenCost.reset();
    locator.reset();
    WorldTest::TearDown();
  }
  SpendAreaData& Data(const std::string& id, uint64_t cost = 100) {
    auto& d = data[id];
    if (!d) {
      d = std::make_unique<SpendAreaData>();
      d->uniqueID = id;
      d->openCost = cost;
      d->moneyCasePercent = 0.5f;
    }
    return *d;
  }
  void Edge(const std::string& from, const std::string& to) {
    Data(from).nextAreas.emplace_back(&Data(to));
    Data(to).prewAreas.emplace_back(&Data(from));
  }
  // Builds the location with the listed areas (the rest of `data` stays outside it) and starts it.
  void Start(const std::vector<std::string>& ids, const std::vector<std::string>& open) {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&catalogue);
    locator->Register(&service);
    // The location's analytics levels, as the scene wakes them first.
    Engine::GameObject::Create("LocationAnalyticsHelper")
        ->AddComponent<Infrastructure::Services::LocationAnalyticsHelper>()
        ->ManualAwake();
    auto root = Engine::GameObject::Create("Location");
    controller = root->AddComponent<Core::Locations::LocationController>();
    controller->businessData = Ptr<Core::Businesses::BusinessData>(&business);
    controller->ManualAwake();
    auto managerGo = Engine::GameObject::Create("Progress");
    managerGo->transform()->SetParent(root->transform());
    manager = managerGo->AddComponent<ProgressManager>();
    areas.clear();
    for (const auto& id : ids) {
      auto go = Engine::GameObject::Create(id);
      go->transform()->SetParent(managerGo->transform());
      auto area = go->AddComponent<SpendArea>();
      area->areaData = Ptr<SpendAreaData>(&Data(id));
      area->saveData.isEnabled = std::find(open.begin(), open.end(), id) != open.end();
      areas[id] = area;
    }
    service.OnBusinessCompleted.Add([this](Core::Businesses::BusinessData*) { analytics.push_back("completed"); });
    manager->ManualAwake();
    manager->ManualStart();
  }
  void Pay(const std::string& id) {
    analytics.clear();
    areas.at(id)->CompleteImmediately();
  }
  std::vector<std::string> Next() const {
    std::vector<std::string> ids;
    for (auto& a : manager->GetNextAreas()) ids.push_back(a->ID());
    return ids;
  }
  std::vector<std::string> Open() const {
    std::vector<std::string> ids;
    for (auto& a : manager->GetActiveSpendAreas()) ids.push_back(a->ID());
    return ids;
  }

  std::map<std::string, std::unique_ptr<SpendAreaData>> data;
  std::map<std::string, Ptr<SpendArea>> areas;
  // A level start writes the SDK's settings file.
  TestSupport::DataFolder folder{"analytics"};
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  Core::Businesses::AllBusinessesData catalogue;
  Core::Businesses::BusinessesService service;
  Core::Businesses::BusinessData business;
  Ptr<Core::Locations::LocationController> controller;
  Ptr<ProgressManager> manager;
  std::vector<std::string> analytics;
  Engine::SubscriptionId sent = 0;
};

TEST_F(ProgressManagerTest, AnAreaOpensOnlyOnceEveryPredecessorIsPaid) {
  struct Step {
    const char* pay;
    std::vector<std::string> opened;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edges;
    std::vector<std::string> ids, open;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"two roads into C", {{"A", "C"}, {"B", "C"}}, {"A", "B", "C"}, {"A", "B"}, {{"A", {}}, {"B", {"C"}}}},
      {"a diamond", {{"A", "B"}, {"B", "D"}, {"A", "C"}, {"C", "D"}}, {"A", "B", "C", "D"}, {"A"},
       {{"A", {"B", "C"}}, {"B", {}}, {"C", {"D"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data.clear();
    store->DeleteAll();
    for (auto& [from, to] : c.edges) Edge(from, to);
    Start(c.ids, c.open);
    for (const auto& step : c.steps) {
      SCOPED_TRACE(step.pay);
      Pay(step.pay);
      EXPECT_EQ(Next(), step.opened);
      for (const auto& id : step.opened) EXPECT_TRUE(areas.at(id)->IsEnabled()) << id << " is spawned";
    }
  }
}

TEST_F(ProgressManagerTest, AFollowerAlreadyPaidIsReplacedByItsOwnFollowers) {
  // Y, paid earlier through V, has two predecessors, so it counts as done while X is open.
  Edge("X", "Y");
  Edge("V", "Y");
  Edge("Y", "Z1");
  Edge("Y", "Z2");
  Edge("W", "Z2");
  store->SetString("V", R"({"isEnabled":false,"spentValue":100})");
  store->SetString("Y", R"({"isEnabled":false,"spentValue":100})");
  Start({"X", "V", "Y", "Z1", "Z2", "W"}, {"X", "W"});
  Pay("X");
  EXPECT_EQ(Next(), (std::vector<std::string>{"Z1"})) << "Z2 still waits for W";
  EXPECT_EQ(globalData.saveData->currentSpendAreaId.value(), "X");
}

TEST_F(ProgressManagerTest, AnAreaPaidInFullWhoseLastBillNeverLandedCompletesAtTheNextStart) {
  // The game closed with X's last payment saved and its bill still in the air; Y waits for X and V.
  struct Case {
    uint64_t price, spent;
    bool completes;
  };
  // A price under the minimum cost is paid in full all the same; a part payment keeps the area open.
  for (const Case& c : {Case{100, 100, true}, Case{50, 50, true}, Case{50, 30, false}}) {
    SCOPED_TRACE(std::to_string(c.spent) + " of " + std::to_string(c.price));
    data.clear();
    store->DeleteAll();
    Data("X", c.price);
    Edge("X", "Y");
    Edge("V", "Y");
    store->SetString("V", R"({"isEnabled":false,"spentValue":100})");
    const std::string saved = R"({"isEnabled":true,"spentValue":)" + std::to_string(c.spent) + "}";
    store->SetString("X", saved);
    Start({"X", "V", "Y"}, {"X"});
    if (!c.completes) {
      EXPECT_TRUE(areas["X"]->IsEnabled());
      EXPECT_EQ(areas["X"]->RemainValue(), c.price - c.spent);
      EXPECT_EQ(store->GetString("X"), saved);
      EXPECT_FALSE(areas["Y"]->IsEnabled());
      continue;
    }
    EXPECT_FALSE(areas["X"]->IsEnabled());
    EXPECT_TRUE(areas["X"]->IsComplete());
    EXPECT_EQ(store->GetString("X"), R"({"isEnabled":false,"spentValue":)" + std::to_string(c.spent) + "}");
    EXPECT_EQ(Next(), (std::vector<std::string>{"Y"})) << "what follows it opens";
    EXPECT_TRUE(areas["Y"]->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return areas["Y"]->IsShowed(); }, 5.0)) << "and is shown";
  }
}

TEST_F(ProgressManagerTest, TheDearestOpenedAreaSetsTheNextCostAndTheLastAreaCompletesTheBusinessOnce) {
  Data("A", 100);
  Data("B", 300);
  Data("C", 300);
  Edge("A", "B");
  Edge("A", "C");
  Start({"A", "B", "C"}, {"A"});
  Pay("A");
  EXPECT_EQ(globalData.saveData->nextSpendAreaCost.value().value, 300u);
  EXPECT_EQ(analytics, (std::vector<std::string>{"level_complete ", "level_start A", "Purchase Completed A"}));
  Pay("B");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "completed"), 0);
  Pay("C");
  EXPECT_EQ(analytics, (std::vector<std::string>{"level_complete B", "level_start C", "completed", "level_complete C",
                                                  "Business complete Hot Dog Truck", "Purchase Completed C"}));
  EXPECT_TRUE(globalData.saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  Pay("C");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "completed"), 0) << "a paid area completes nothing twice";
}

// Two areas paid in quick succession: the first one's last bill is still in flight when the second
// lands, so the business completes then, and the first one's landing adds nothing.
TEST_F(ProgressManagerTest, AnAreaWhoseBillLandsAfterTheBusinessCompletedCompletesItNoMore) {
  Data("A", 100);
  Data("B", 300);
  Data("C", 300);
  Edge("A", "B");
  Edge("A", "C");
  Start({"A", "B", "C"}, {"A"});
  Pay("A");
  areas.at("B")->saveData.spentValue = 300;  // paid in full, its bill flying
  Pay("C");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "completed"), 1);
  Pay("B");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "completed"), 0) << "the business completed once";
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "Business complete Hot Dog Truck"), 0);
  EXPECT_EQ(globalData.saveData->completedBusinesses.Count(), 1);
}

TEST_F(ProgressManagerTest, RemotePricesApplyRowByRowAndBadRowsAreSkippedWithALine) {
  Orvanta::remoteConfig().SpendAreaOpenCost =
      "location,id,cost,percent,gemMin,gemMax\n"
      "H1_HotDog_Truck,A,250,0.25,4,9\r\n"
      "H1_HotDog_Truck,B,260,abc,5,10\n"
      "GS_Gas_Station,A,999,0.5,1,2\n"
      "H1_HotDog_Truck,Q,270,0.5,1,2\n"
      "H1_HotDog_Truck,C,280,0.5\n"
      "H1_HotDog_Truck,C,2x0,0.5,1,2\n"
      "H1_HotDog_Truck,C,290,0.5,1,two\n";
  Start({"A", "B", "C"}, {"A"});
  struct Expect {
    const char* id;
    uint64_t cost;
    float percent;
    int gemMin, gemMax;
  };
  for (const Expect& e : {Expect{"A", 250, 0.25f, 4, 9}, Expect{"B", 260, 0.8f, 5, 10}, Expect{"C", 100, 0.5f, 3, 20}}) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(Data(e.id).openCost, e.cost);
    EXPECT_FLOAT_EQ(Data(e.id).moneyCasePercent, e.percent);
    EXPECT_EQ(Data(e.id).minMaxGemOpenCost.x, e.gemMin);
    EXPECT_EQ(Data(e.id).minMaxGemOpenCost.y, e.gemMax);
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MoneyCasePercent parse problem in SpendArea <B>."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Not parsed! Q"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SpendAreaOpenCost row 5 has fewer than six columns; it is skipped."));
  EXPECT_EQ(areas.at("A")->Cost().value, 250u) << "prices apply before the areas initialise";
}

TEST_F(ProgressManagerTest, TheSavedCurrentAreaRestoresTheNextListOnlyInItsOwnLocation) {
  Edge("A", "B");
  Edge("A", "C");
  store->SetString("A", R"({"isEnabled":false,"spentValue":100})");
  store->SetString("B", R"({"isEnabled":true,"spentValue":0})");
  store->SetString("C", R"({"isEnabled":true,"spentValue":0})");
  store->SetString("CurrentSpendAreaId", R"({"currentValue":"A"})");
  Start({"A", "B", "C"}, {});
  EXPECT_EQ(Next(), (std::vector<std::string>{"B", "C"}));

  store->SetString("CurrentSpendAreaId", R"({"currentValue":"GS_SA_1"})");
  Start({"A", "B", "C"}, {});
  EXPECT_TRUE(Next().empty());
}

TEST_F(ProgressManagerTest, AnAreaInsertedBeforeTheProgressIsOpenedAtStart) {
  Edge("A", "N");
  Edge("N", "B");
  store->SetString("A", R"({"isEnabled":false,"spentValue":100})");
  store->SetString("B", R"({"isEnabled":true,"spentValue":0})");
  Start({"A", "N", "B"}, {});
  EXPECT_EQ(Open(), (std::vector<std::string>{"N", "B"}));
  EXPECT_TRUE(areas.at("N")->IsShowed());
  EXPECT_EQ(store->GetString("N"), R"({"isEnabled":true,"spentValue":0})");
}

TEST_F(ProgressManagerTest, ALinkToAnAreaOutsideTheLocationIsSkippedWithALine) {
  Edge("A", "Elsewhere");
  Edge("A", "B");
  Edge("Elsewhere", "C");
  Edge("B", "C");
  Start({"A", "B", "C"}, {"A"});
  Pay("A");
  EXPECT_EQ(Next(), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                           "Spend area <A> leads to <Elsewhere>, which this location does not hold; the link is skipped."));
  Pay("B");
  EXPECT_EQ(Next(), (std::vector<std::string>{"C"})) << "the outside predecessor does not hold C back";
}

TEST_F(ProgressManagerTest, TheRewardedMoneyFollowsTheDearestOpenAreaThenTheCurrentThenTheDearestOfAll) {
  Data("A", 1000).moneyCasePercent = 0.1f;
  Data("B", 400).moneyCasePercent = 0.5f;
  Data("C", 600).moneyCasePercent = 0.25f;
  Start({"A", "B", "C"}, {"B", "C"});
  EXPECT_FLOAT_EQ(manager->GetRvPlacementMoneyValue(), 150.0f);
  store->SetString("B", R"({"isEnabled":false,"spentValue":400})");
  store->SetString("C", R"({"isEnabled":false,"spentValue":600})");
  store->SetString("CurrentSpendAreaId", R"({"currentValue":"B"})");
  Start({"A", "B", "C"}, {});
  EXPECT_FLOAT_EQ(manager->GetRvPlacementMoneyValue(), 200.0f);
  store->SetString("CurrentSpendAreaId", R"({"currentValue":"other"})");
  Start({"A", "B", "C"}, {});
  EXPECT_FLOAT_EQ(manager->GetRvPlacementMoneyValue(), 100.0f);
  Start({}, {});
  EXPECT_FLOAT_EQ(manager->GetRvPlacementMoneyValue(), 0.0f);
}

TEST_F(ProgressManagerTest, AnAreaWithoutDefinitionIsSkippedWithItsError) {
  Start({"A"}, {"A"});
  auto go = Engine::GameObject::Create("Broken");
  go->transform()->SetParent(manager->transform());
  go->AddComponent<SpendArea>();
  manager->ManualAwake();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Something went wrong.. Spend Area <Broken> data not found."));
  EXPECT_EQ(manager->allSpendAreas.Count(), 1u);
}

TEST_F(ProgressManagerTest, TheRevealToursTheOpenAreasAndShowsEachOnce) {
  Edge("A", "B");
  Edge("A", "C");
  Start({"A", "B", "C"}, {"A"});
  Pay("A");
  EXPECT_FALSE(areas.at("B")->IsShowed());
  manager->ShowNextAreas();
  EXPECT_TRUE(manager->isBusy);
  Advance(0.6);
  EXPECT_TRUE(areas.at("B")->IsShowed());
  EXPECT_FALSE(areas.at("C")->IsShowed());
  ASSERT_TRUE(RunUntil([&] { return !manager->isBusy; }, 5.0));
  EXPECT_TRUE(areas.at("C")->IsShowed());
}

TEST_F(ProgressManagerTest, WhatAPaidAreaBuiltAsksForTheRevealWhenItIsDone) {
  Edge("A", "B");
  Start({"A", "B"}, {"A"});
  Pay("A");
  // A paid stuff builder asks after its growth time.
  auto builder = Engine::GameObject::Create("Builder")->AddComponent<Core::StuffBuilder>();
  builder->showTime = 0.3f;
  builder->Build();
  EXPECT_FALSE(manager->isBusy);
  Advance(0.35);
  EXPECT_TRUE(manager->isBusy);
  ASSERT_TRUE(RunUntil([&] { return !manager->isBusy; }, 5.0));

  // An upgrade asks once its style is applied.
  auto stuff = Engine::GameObject::Create("Counter")->AddComponent<Core::UpgradableStuff>();
  auto level1 = std::make_shared<Core::StuffUpgrade>();
  level1->level = 1;
  stuff->upgrades = {level1};
  stuff->Init();
  stuff->StartUpgrade();
  EXPECT_FALSE(manager->isBusy);
  Core::UI::Providers::StuffVisualSelectionUIProvider::StuffVisualApplied(StyleType::Style_1);
  EXPECT_TRUE(manager->isBusy);
}

}  // namespace
