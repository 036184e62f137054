/*
 * Seeds a save before the game starts, boots into the truck from it and then listens to what the
 * running game does. A test calls WritePassAreasPaid first and Boot second, since the save has to
 * be in the store when the game loads; after that the window helpers and the service pointers can
 * be used. Three listeners gather results in plain fields as play goes on: publisher events from
 * SetUp on, pass rewards and item money from the end of Boot on. The window helpers keep no state
 * and look at the UI providers afresh at each call.
 */
#pragma once
// The truck with the two passes running: a player who has built the truck's first two tables and
// the coffee house's side room, booted with the passes' services noted, their windows and buttons
// at hand, and the publisher's events and the pass rewards heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/CoffeeHouse.h"
#include "content/HotDogTruck.h"
#include "content/HotDogTruckTutorial.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"

namespace PlayTest {

using Core::BattlePass::BattlePass_ItemState;
using Core::BattlePass::BattlePass_Service;
using Core::BattlePass::BattlePassType;
using Core::BattlePass::Tasks::BattlePass_TaskService;
using Core::BattlePass::Tasks::BattlePass_TaskState;
using Core::DailyPass::DailyPassController;
using Core::UI::Providers::BattlePassUIProvider;
using Core::UI::Providers::DailyPassUIProvider;
using Core::UI::Providers::StepsTutorialUIProvider;

class PassesFixture : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    // The listener list is reached through a static call and outlives this fixture, while the
    // lambda holds this, so the id is kept for TearDown to remove it by.
    heard = Engine::Devices::PublisherPlugin::OnEventReceived().Add(
        [this](const std::string& name, const std::string& context) { events.push_back({name, context, Engine::Time::time()}); });
  }
  void TearDown() override {
    // Unsubscribed before the base class tears down; left in place, an event sent later would
    // write into a destroyed fixture.
    Engine::Devices::PublisherPlugin::OnEventReceived().Remove(heard);
    TruckFixture::TearDown();
  }

  // The truck's first two areas paid with its kitchen and their tables built and the first steps
  // behind; the coffee house's side room paid.
  void WritePassAreasPaid() {
    // An area counts as paid when it is no longer enabled and its spentValue equals its full
    // price. The price is read from the content tables, so the save still fits when a cost
    // changes.
    for (const char* id : {Content::kTruckAreaTruck, Content::kTruckAreaTable2})
      store->SetString(id, R"({"isEnabled":false,"spentValue":)" + std::to_string(Content::TruckAreaData(id).openCost) + "}");
    // The areas that come next are on offer with nothing paid into them yet.
    for (const char* id : {Content::kTruckAreaTable3, Content::kTruckAreaTable1Upgrade})
      store->SetString(id, R"({"isEnabled":true,"spentValue":0})");
    store->SetString("H1_Room_Kitchen", R"({"uniqueID":"H1_Room_Kitchen","isUnlocked":true})");
    for (int n = 1; n <= 2; ++n) store->SetString("H1_Table_" + std::to_string(n) + "_Builder", R"({"isBuilt":true})");
    store->SetString(Content::kTruckTutorialSaveKey,
                     R"({"completeTasksID":["H1_ftue_truck_entered","H1_first_hot_dog","H1_first_order",)"
                     R"("H1_ftue_first_order","H1_skip_next_hot_dog","H1_next_hot_dog"]})");
    store->SetString(Content::kCoffeeAreaRoom6, R"({"isEnabled":false,"spentValue":)" +
                                                    std::to_string(Content::CoffeeHouseAreaData(Content::kCoffeeAreaRoom6).openCost) + "}");
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":40}]})");
  }

  // Boots into the truck, noting when the two passes' services were made.
  void Boot() {
    // Minus one means not seen yet; resetting it here lets a second Boot note fresh times.
    dailyCreatedAt = passCreatedAt = -1.0;
    BootToTruck([this] {
      // Find is used because the service may not exist yet when the callback runs. Only the first
      // sighting is kept, so the time is that of the callback that found the service, not of its
      // construction.
      if (dailyCreatedAt < 0.0 && Service::Find<DailyPassController>()) dailyCreatedAt = Engine::Time::time();
      if (passCreatedAt < 0.0 && Service::Find<BattlePass_TaskService>()) passCreatedAt = Engine::Time::time();
    });
    // A fatal assertion inside BootToTruck only leaves that function, so the failure is checked
    // before the services are fetched.
    if (HasFatalFailure()) return;
    daily = Service::Get<DailyPassController>();
    pass = Service::Get<BattlePass_Service>();
    tasks = Service::Get<BattlePass_TaskService>();
    // A pass reward is an item taken under "business_pass" and used at once: its money comes as an item's.
    Core::ConsumableItems::ConsumableItemsDataStore::Instance->OnItemValueAdded.Add(
        [this](Core::ConsumableItems::ConsumableItem* item, uint64_t, const std::string& place) {
          // Kept in the order granted, duplicates included, so a test can compare the size before
          // and after a claim and read the newest id from the back.
          if (item && place == "business_pass") passGranted.push_back(item->uniqueID);
        });
    money->OnCurrencyValueAdded.Add([this](CurrencyType type, uint64_t amount, const std::string& place) {
      // Sums only BlueMoney booked under the item place; money earned in other ways is left out.
      if (type == CurrencyType::BlueMoney && place == Core::ConsumableItems::CurrencyConsumableItem::kPlace) itemMoney += amount;
    });
  }

  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
  }
  // Events are stored as they arrive, so the first match is the earliest. With A at 3.0, B at 5.0
  // and A at 9.0, asking for A gives 3.0 while Sent counts 2; a name never sent gives -1.
  double FirstSent(const std::string& name) const {
    for (const auto& e : events)
      if (e.name == name) return e.at;
    return -1.0;
  }

  // Dereferences Instance unchecked, so the provider must exist by then; PassButtonShown tests
  // Instance before calling this.
  static BattlePassUIProvider& PassUI() { return *BattlePassUIProvider::Instance; }
  static DailyPassUIProvider& DailyUI() { return *DailyPassUIProvider::Instance; }
  // A null window counts as not shown, so callers can pass the pointer of a window that has not
  // been spawned. The daily pass windows have another base class, hence the second overload.
  static bool Shown(const Core::UI::Foundation::FadingWindow* w) { return w && w->IsShown(); }
  static bool Shown(const Core::UI::DailyPass::DailyPassWindow* w) { return w && w->IsShown(); }
  static bool StepsShown() {
    auto* window = StepsTutorialUIProvider::Instance ? StepsTutorialUIProvider::Instance->spawnedStepsTutorialUI.get() : nullptr;
    return window && window->content && window->content->gameObject()->activeInHierarchy();
  }
  // One of the passes' windows, or the steps tutorial, waits for the player.
  bool PassWindowUp() const {
    return Shown(PassUI().spawnedBattlePassOfferUI.get()) || StepsShown() || Shown(PassUI().spawnedBattlePassMainUI.get()) || Shown(PassUI().spawnedBattlePassTaskUI.get()) ||
           Shown(DailyUI().spawnedDailyPass_IntroductionUI.get()) || Shown(DailyUI().spawnedDailyPass_MainUI.get()) || Shown(DailyUI().spawnedDailyPass_RewardUI.get());
  }
  bool PassButtonShown() const {
    return BattlePassUIProvider::Instance && PassUI().spawnedBattlePassOpenButton &&
           PassUI().spawnedBattlePassOpenButton->gameObject()->activeInHierarchy();
  }
  // The list's position and its end when the pass window first showed.
  float passFirstY = -1.0f, passMaxY = 0.0f;
  // Read from the pass's save data rather than from a window's cell, so it also answers while the
  // pass window is closed. The level must have at least one item.
  BattlePass_ItemState FreeCell(int level) const {
    return pass->GetLevelSaveData(level).itemsData.back().itemState;  // cells in Premium, Elite, Free order
  }

  struct Event {
    std::string name;
    std::string context;
    double at;
  };
  std::vector<Event> events;
  Engine::SubscriptionId heard = 0;
  std::vector<std::string> passGranted;
  uint64_t itemMoney = 0;
  double dailyCreatedAt = -1.0, passCreatedAt = -1.0;
  // Filled once at the end of Boot. Reopen does not refresh them, so a test that restarts the game
  // fetches them again before use.
  DailyPassController* daily = nullptr;
  BattlePass_Service* pass = nullptr;
  BattlePass_TaskService* tasks = nullptr;
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

}  // namespace PlayTest
