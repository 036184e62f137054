#pragma once
// The hot dog truck as a player meets it: its areas, tables and hatch found by name, and the
// player's moves with the stick: a round of serving hot dogs and collecting bills, paying an area
// (earning more while the money runs short), and closing and opening the game again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "content/LoopbackPublisher.h"
#include "content/Offers.h"
#include "engine/data/Files.h"
#include "engine/devices/InAppStore.h"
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

class TruckFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(19);
  }
  void TearDown() override {
    publisher.reset();
    PlayFixture::TearDown();
    Core::UI::Providers::BusinessIncomeUIProvider::Reset();
  }

  // With a served configuration set, the game starts online against the loopback publisher, which
  // answers with it.
  void Serve() {
    if (servedConfig.empty()) return;
    publisher.reset();
    publisher = std::make_unique<Content::LoopbackPublisher>();
    publisher->secondAnswer = servedConfig;
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Launches the game and runs until the hero stands in the truck (or `where`) under the player's
  // control; `watch`, when given, is told of every frame until then.
  void BootToTruck(const std::function<void()>& watch) { BootToTruck(LocationKey::H1_HotDog_Truck, watch); }
  void BootToTruck(LocationKey where = LocationKey::H1_HotDog_Truck, const std::function<void()>& watch = {}) {
    if (withStore) {
      // The phone's store sells the content's listing; its account outlives the game.
      Engine::Devices::InAppStore::SetListing(Content::StoreListing());
      Engine::Devices::InAppStore::UseAccountFile(Engine::Files::Combine(Engine::Files::PersistentDataPath(), "store_account.json"));
    }
    Serve();
    if (HasFatalFailure()) return;
    BootTo(where, watch);
    if (HasFatalFailure()) return;
    hero = Service::Get<Svc::GameFactory>()->Player();
    ASSERT_TRUE(RunUntil(
        [&] {
          if (watch) watch();
          return hero->IsWork();
        },
        5.0))
        << "the hero gets control after its arrival";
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
        // Room for a pass window answered on the way: the daily pass's first presentation alone
        // holds the hero some 8 s.
        EXPECT_TRUE(WalkTo(*hero, SpotOf(*slot), 20.0, 0.2f));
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
    // A window that came up meanwhile (a level-up) is answered first, also on the walks.
    App::WindowTapper taps(*world);
    auto before = answerWindows;
    answerWindows = [&] { return taps.Frame(Engine::Time::time(), {}) || (before ? before() : CloseOfferWindows()); };
    struct Restore {
      std::function<bool()>& hook;
      std::function<bool()> kept;
      ~Restore() { hook = std::move(kept); }
    } restore{answerWindows, before};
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

  // Every area of the truck in their order: the truck is complete.
  void CompleteTruck() {
    PayArea(*areas[0], 30.0);
    for (size_t i = 1; i < areas.size(); ++i) {
      PayArea(*areas[i], 300.0);
      // A table that sends out its stars completes a level first.
      RunUntil([] { return StarsAbout() == 0; }, 10.0);
      SettleAfterPurchase();
    }
  }

  // Closes the game and starts it again `later` seconds of UTC time after it was closed.
  void Reopen(double later, bool online, const std::function<void()>& watch) {
    Reopen(later, online, LocationKey::H1_HotDog_Truck, watch);
  }
  void Reopen(double later, bool online, LocationKey where = LocationKey::H1_HotDog_Truck,
              const std::function<void()>& watch = {}) {
    const int64_t closedAt = world->clock().UtcNowTicks();
    played += Engine::Time::time();
    world.reset();
    ResetProcess();
    Core::UI::Providers::BusinessIncomeUIProvider::Reset();
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt + static_cast<int64_t>(later * static_cast<double>(Engine::kTicksPerSecond));
    if (online) Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    NewWorld(settings);
    BootToTruck(where, watch);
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
  std::string servedConfig;
  // Whether the phone's simulated store answers with the content's products.
  bool withStore = false;
  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

}  // namespace PlayTest
