// The real game from a fresh phone, straight into the hot dog truck: with the stick only, the player
// buys the truck with the new game's money, carries hot dogs from its hatch to the customers who
// order at the tables, walks over the bills they leave and pays the next areas with them. Closed
// and opened again, the game comes back to the truck as it was left; once the truck is complete,
// a last start online two hours later has earned the truck's idle income.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Businesses::SpendArea;
using Core::Characters::Player::Hero;
using Core::Income::IncomeHolder;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyDataStore;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

// The parts of a table the player deals with.
struct TruckTable {
  Engine::Ptr<Core::StuffBuilder> builder;
  Engine::Ptr<Core::Interactions::INeedInteraction_Item> seat;
  Engine::Ptr<IncomeHolder> pile;
  Engine::Ptr<Core::InteractableItems::ItemProvider> plate;

  bool Shown() const { return builder && builder->IsBuilded() && pile && pile->gameObject()->activeInHierarchy(); }
  bool Ordering() const {
    std::vector<Core::Interactions::INeedInteraction_Item::ItemsCarrierTask> tasks;
    return Shown() && seat && seat->TryGetNeedItem(tasks);
  }
};

class TruckPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(19);
  }
  void TearDown() override {
    PlayFixture::TearDown();
    Core::UI::Providers::BusinessIncomeUIProvider::Reset();
  }

  // Launches the game and runs until the hero stands in the truck under the player's control.
  void BootToTruck() {
    BootTo(LocationKey::H1_HotDog_Truck);
    if (HasFatalFailure()) return;
    hero = Service::Get<Svc::GameFactory>()->Player();
    ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 5.0)) << "the hero gets control after its arrival";
    money = Service::Get<CurrencyDataStore>();
    FindParts();
  }

  template <class T>
  Engine::Ptr<T> Named(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }

  void FindParts() {
    areas.clear();
    for (const auto& id : Content::TruckAreaIds()) areas.push_back(Named<SpendArea>(id));
    tables.clear();
    for (int n = 1; n <= 4; ++n) {
      const std::string name = "Table_" + std::to_string(n);
      tables.push_back({Named<Core::StuffBuilder>(name + " Builder"), Named<Core::Interactions::INeedInteraction_Item>(name + " Seat"),
                        Named<IncomeHolder>(name + " Money"), Named<Core::InteractableItems::ItemProvider>(name + " Plate Provider")});
    }
    hatch = Named<Core::InteractableItems::ItemProvider>("HotDogs Provider");
    // What the grill makes and what the seats are served, over every run.
    if (auto grill = Named<Core::Interactions::IItemSpawner>("Grill"))
      grill->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType kind) { made += kind == ItemType::HotDog; });
    for (auto& table : tables)
      if (table.seat)
        table.seat->OnInteractionComplete_Item().Add([this](const auto& task) { served += task.needItem == ItemType::HotDog; });
    kitchen = Named<Core::Room>("Kitchen");
  }

  uint64_t Balance() const { return money->GetValue(CurrencyType::BlueMoney); }
  Vector3 SpotOf(const Engine::Component& c) const {
    Vector3 at = c.transform()->position();
    at.y = 0.0f;
    return at;
  }
  // Waits out a build or a camera tour, during which the stick does nothing, and answers with taps
  // the windows the purchase brings up (an upgrade's style choice, a level-up).
  void SettleAfterPurchase() {
    auto* progress = Core::Locations::ProgressManager::Current();
    App::WindowTapper taps(*world);
    Advance(0.5);
    EXPECT_TRUE(RunUntil([&] { return !taps.Frame(Engine::Time::time(), {}) && (!progress || !progress->isBusy); }, 15.0));
    Advance(0.5);
  }

  // One trip: hot dogs from the hatch to the tables that order, then every bill lying on a pile.
  void ServeRound() {
    auto* stack = hero->ItemsHolder();
    if (stack->IsEmpty()) {
      EXPECT_TRUE(WalkTo(*hero, SpotOf(*hatch), 20.0));
      RunUntil([&] { return stack->FreeSlotCount() == 0; }, 8.0);
    }
    bool served = false;
    for (auto& table : tables) {
      if (stack->IsEmpty()) break;
      if (!table.Ordering()) continue;
      EXPECT_TRUE(WalkTo(*hero, SpotOf(*table.plate), 20.0));
      served = RunUntil([&] { return !table.Ordering(); }, 3.0) || served;
    }
    if (!served) Advance(2.0);  // nobody ordering yet
    CollectBills();
  }

  void CollectBills() {
    for (auto& table : tables) {
      if (!table.Shown()) continue;
      for (const auto& slot : table.pile->slots) {
        if (!slot->Item()) continue;
        const uint64_t before = Balance();
        const uint64_t value = slot->Item()->value;
        EXPECT_TRUE(WalkTo(*hero, SpotOf(*slot), 10.0, 0.2f));
        if (RunUntil([&] { return !slot->Item(); }, 1.0)) {
          collected += value;
          EXPECT_GE(Balance(), before + value) << "a bill walked over is in the balance";
        }
      }
    }
  }

  // Stands in the area while there is money, and earns more while there is not, until it is paid.
  void PayArea(SpendArea& area, double maxSeconds) {
    const double until = Engine::Time::time() + maxSeconds;
    // A window that came up meanwhile (a level-up) is answered first.
    App::WindowTapper taps(*world);
    ASSERT_TRUE(RunUntil(
        [&] {
          taps.Frame(Engine::Time::time(), {});
          return area.IsShowed();
        },
        15.0))
        << area.ID() << " is shown before it is paid";
    while (!area.IsComplete()) {
      ASSERT_LT(Engine::Time::time(), until) << area.ID() << " is paid in time";
      if (Balance() > 0) {
        // Paying may start before the walk ends, as soon as the hero stops inside the area.
        const auto spent = area.saveData.spentValue;
        ASSERT_TRUE(WalkTo(*hero, SpotOf(area), 20.0));
        RunUntil([&] { return area.IsComplete() || Balance() == 0; }, 30.0);
        EXPECT_GT(area.saveData.spentValue, spent) << "standing in " << area.ID() << " pays it";
        Advance(1.0);
        if (area.IsComplete()) break;
      }
      ServeRound();
    }
    SettleAfterPurchase();
  }

  // Closes the game and starts it again `later` seconds of UTC time after it was closed.
  void Reopen(double later, bool online) {
    const int64_t closedAt = world->clock().UtcNowTicks();
    played += Engine::Time::time();
    world.reset();
    ResetProcess();
    Core::UI::Providers::BusinessIncomeUIProvider::Reset();
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt + static_cast<int64_t>(later * static_cast<double>(Engine::kTicksPerSecond));
    if (online) Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    NewWorld(settings);
    BootToTruck();
  }

  Engine::Ptr<Hero> hero;
  CurrencyDataStore* money = nullptr;
  std::vector<Engine::Ptr<SpendArea>> areas;
  std::vector<TruckTable> tables;
  Engine::Ptr<Core::InteractableItems::ItemProvider> hatch;
  Engine::Ptr<Core::Room> kitchen;
  uint64_t collected = 0;
  int made = 0;
  int served = 0;
  // Game seconds of the runs before this one.
  double played = 0.0;
};

TEST_F(TruckPlayTest, ThePlayerBuildsTheTruckFromItsTakingsAndComesBackToItAsItWasLeft) {
  // A new game whose developer default is the truck.
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  ASSERT_EQ(areas.size(), 6u);
  for (const auto& area : areas) ASSERT_TRUE(area);
  for (const auto& table : tables) ASSERT_TRUE(table.builder && table.seat && table.pile && table.plate);
  ASSERT_TRUE(hatch && kitchen);
  EXPECT_EQ(Balance(), 200u) << "a new game's money";
  EXPECT_TRUE(areas[0]->IsShowed()) << "the truck's area is open";
  for (size_t i = 1; i < areas.size(); ++i) EXPECT_FALSE(areas[i]->IsEnabled()) << areas[i]->ID();
  EXPECT_FALSE(kitchen->IsUnlocked());
  EXPECT_FALSE(tables[0].Shown());
  const double start = Engine::Time::time();

  // The truck: the new game's money pays it; the kitchen and the first table build, the two next
  // areas open.
  bool roomBuilt = false;
  auto onRoom = Core::Room::OnBuildComplete_static.Add([&](Core::Room* room) { roomBuilt = roomBuilt || room == kitchen.get(); });
  PayArea(*areas[0], 30.0);
  EXPECT_EQ(Balance(), 200u - Content::TruckAreaData(Content::kTruckAreaTruck).openCost);
  ASSERT_TRUE(RunUntil([&] { return roomBuilt; }, 10.0));
  Core::Room::OnBuildComplete_static.Remove(onRoom);
  EXPECT_TRUE(kitchen->IsUnlocked());
  EXPECT_TRUE(tables[0].Shown()) << "the first table comes with the truck";
  EXPECT_TRUE(RunUntil([&] { return areas[1]->IsShowed() && areas[2]->IsShowed(); }, 10.0)) << "both tables' areas open";
  EXPECT_FALSE(areas[3]->IsEnabled()) << "the terrace waits for both tables";

  // The second table is paid from what the first one earns.
  PayArea(*areas[1], 300.0);
  EXPECT_TRUE(RunUntil([&] { return tables[1].Shown(); }, 5.0));
  EXPECT_GT(collected, 0u);
  EXPECT_GT(served, 0) << "customers at the tables were served hot dogs";
  EXPECT_GE(made, served) << "every hot dog served came off the grill";
  const uint64_t saved = Balance();

  // Closed and opened again on the same phone: back in the truck, the paid areas done, the open one
  // shown, the balance as it was.
  Reopen(60.0, false);
  EXPECT_EQ(Balance(), saved);
  EXPECT_TRUE(areas[0]->IsComplete() && areas[1]->IsComplete());
  EXPECT_TRUE(areas[2]->IsEnabled() && areas[2]->IsShowed());
  EXPECT_FALSE(areas[3]->IsEnabled());
  EXPECT_TRUE(kitchen->IsUnlocked());
  EXPECT_TRUE(tables[0].Shown() && tables[1].Shown());
  EXPECT_FALSE(tables[2].Shown());

  // The third table, the terrace with the last table, then the upgrades of the first two tables:
  // the truck is complete within a quarter of an hour of play.
  PayArea(*areas[2], 300.0);
  PayArea(*areas[3], 300.0);
  EXPECT_TRUE(RunUntil([&] { return tables[3].Shown(); }, 5.0));
  // The terrace's table sends out its stars; the level they complete is answered, and the areas
  // shown after it, before the next area.
  EXPECT_TRUE(RunUntil([] { return Engine::FindObjectsOfType<Core::Stars::Star>().empty(); }, 10.0));
  SettleAfterPurchase();
  PayArea(*areas[4], 300.0);
  PayArea(*areas[5], 300.0);
  auto* global = Service::Get<Svc::GlobalData>();
  EXPECT_TRUE(global->saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  EXPECT_LT(played + Engine::Time::time() - start, 15.0 * 60.0);
  Advance(1.0);

  // Two hours later, online: the truck has earned its idle income while the game was closed, which
  // the player collects from the business income window.
  Reopen(2.0 * 3600.0, true);
  auto* income = Service::Get<Core::Income::BusinessIncomeService>();
  auto* record = income->GetProgressData(LocationKey::H1_HotDog_Truck);
  ASSERT_TRUE(record);
  EXPECT_GE(record->incomeValue, 1200.0f) << "two hours at 600 an hour";
  std::vector<std::string> places;
  money->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t, const std::string& place) {
    if (type == CurrencyType::Bill) places.push_back(place);
  });
  const uint64_t bills = money->GetValue(CurrencyType::Bill);
  const auto expected = static_cast<uint64_t>(record->incomeValue);
  Core::UI::Providers::BusinessIncomeUIProvider::OnButtonPressed();
  EXPECT_TRUE(Core::UI::Providers::BusinessIncomeUIProvider::isShown);
  Core::UI::Providers::BusinessIncomeUIProvider::IncomeCollectRequest.Invoke(LocationKey::H1_HotDog_Truck, [] {});
  EXPECT_EQ(money->GetValue(CurrencyType::Bill), bills + expected);
  EXPECT_EQ(places, std::vector<std::string>{Core::Income::BusinessIncomeService::kPlace});
  EXPECT_TRUE(store->HasKey("business_income_service"));
}

}  // namespace
}  // namespace PlayTest
