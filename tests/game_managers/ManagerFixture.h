/*
 * Sets up the services, data and templates a manager test runs on and offers short helpers that
 * act as the player. SetUp must finish before a spot is made, since the spawner takes its data
 * from the fixture and its remote entry from the registered services. SpawnIdle then runs the
 * world until the manager accepts a touch, WalkIn opens the offer and PressGet accepts it. Tests
 * read the outcome from the window, the countdown, the saved text and the recorded events.
 */
#pragma once
// A location's manager in small: a spot on a bare floor (the manager walks straight, no mesh),
// the offer window and countdown with their provider, whose chain turn runs at once, the balances,
// the inventory, the remote switch naming the spot, and every analytics event sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/ManagerConsumableItem.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/ManagerStatsHolder.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "test_support/ManagerOfferWindow.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/ManagersRemoteData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace ManagerTesting {

using Core::Characters::Managers::Manager;
using Core::ConsumableItems::ConsumableItemsDataStore;
using Core::ConsumableItems::ManagerConsumableItem;
using Core::Spawners::ManagerSpawner;
using Core::UI::Providers::ManagerUIProvider;
using Engine::Ptr;
using ManagerType = ManagerSpawner::ManagerType;

// One name in three roles that have to agree: the spawner's unique id, the remote entry that is
// switched on, and the PlayerPrefs key that Saved reads.
inline constexpr const char* kSpot = "T_Manager";

// A character that touches the manager's offer zone.
class Toucher : public Engine::Behaviour, public Core::Characters::IInteractableObject {
 public:
  // Open to change, so a test can send a character of another type into the zone.
  Core::Characters::CharacterType type = Core::Characters::CharacterType::Player;
  Core::Characters::CharacterType Type() const override { return type; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
};

class ManagerTest : public TestSupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    // The event source is reached through static calls and outlives a single test, so it is reset
    // here and again in TearDown to keep one test's events out of the next.
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      events.push_back(name + " " + context);
    });
    // Has to come before the Find calls further down, which look these templates up by name.
    RegisterTemplates();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    // These pointers refer to members of this fixture, which keeps ownership; the inventory only
    // lists them.
    inventory.allConsumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&shortItem),
                                    Ptr<Core::ConsumableItems::ConsumableItem>(&longItem)};
    shortItem.uniqueID = "manager_60";
    shortItem.duration_seconds = 60.0f;
    longItem.uniqueID = "manager_300";
    longItem.duration_seconds = 300.0f;
    locator->Register(&inventory);
    // A switched-off entry for another name comes first, so the spot counts as enabled only if the
    // lookup goes by name and does not just take the first entry.
    remote.remoteData.managersData = {{"other", false}, {kSpot, true}};
    locator->Register(&remote);
    globalData.saveData->currentSpendAreaId.SetValue("T_Area");

    provider.managerOfferUIPrefab = Engine::Template::Find("T/ManagerOfferUI");
    provider.managerWorkTimerUIPrefab = Engine::Template::Find("T/ManagerWorkTimerUI");
    provider.ManualAwake();
    // The order is noted before the action runs, so entries that an action adds in turn are listed
    // after it. An entry without an action still leaves its order.
    provider.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& entry) {
      chainOrders.push_back(entry.order);
      if (entry.mainAction) entry.mainAction();
    });
    data.managerTemplate = Engine::Template::Find("T/Manager");
    // Both references are resolved by name, so the names must match the data assets registered in
    // RegisterTemplates.
    data.freeStatsRef = Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>("T/FreeStats");
    data.iapStatsRef = Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>("T/IapStats");
    data.productData.id = "manager_forever";
  }

  void TearDown() override {
    // The handler writes to this fixture's event list, so it is removed before the fixture goes
    // away.
    Orvanta::OnEventSent().Remove(sent);
    // The world is dropped before the locator, so its objects are torn down while the services are
    // still registered.
    world.reset();
    locator.reset();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }

  static void RegisterTemplates() {
    Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>(
        "T/FreeStats", [](auto& stats) { stats.defaultIncomeMultiplier = 1.0f; });
    // The paid stats use a multiplier of 2 and the free ones 1, so a test can tell from the number
    // which set is in use.
    Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder>(
        "T/IapStats", [](auto& stats) { stats.defaultIncomeMultiplier = 2.0f; });
    Engine::Template::Register("T/Manager", [](Engine::GameObject& root) {
      auto mover = root.AddComponent<Core::Characters::Actors::ActorMover>();
      auto offer = Engine::GameObject::Create("Offer");
      offer->transform()->SetParent(root.transform(), false);
      auto trigger = offer->AddComponent<ManagerOfferTrigger>();
      auto widget = Engine::GameObject::Create("WorldUI");
      widget->transform()->SetParent(root.transform(), false);
      auto ui = widget->AddComponent<Core::UI::Managers::ManagerWorldUI>();
      // Walks over the addresses of three fields so that each can be given its own child object.
      // `timerBg` must be filled here, because the timer is added to it right after the loop.
      for (auto* part : {&ui->managerCard, &ui->alertIcon, &ui->timerBg}) {
        auto go = Engine::GameObject::Create("Part");
        go->transform()->SetParent(widget->transform(), false);
        *part = go;
      }
      ui->timerUI = ui->timerBg->AddComponent<Core::Helpers::TimerUI>();
      auto manager = root.AddComponent<Manager>();
      manager->managerOfferTrigger = trigger;
      manager->managerWorldUI = ui;
      // The mover exists inside the template and is bound at once. The home point and the spawner
      // are not part of it, so they get a name and an empty target.
      manager->actorMover = {"ActorMover", mover};
      manager->homePoint = {"HomePoint", {}};
      manager->managerSpawner = {"ManagerSpawner", {}};
    });
    Engine::Template::Register("T/ManagerOfferUI", TestSupport::BuildManagerOfferWindow);
    Engine::Template::Register("T/ManagerWorkTimerUI", [](Engine::GameObject& root) {
      auto view = root.AddComponent<Core::UI::Managers::ManagerWorkTimerUI>();
      view->timerUI = root.AddComponent<Core::Helpers::TimerUI>();
    });
  }

  // The spot at the origin, filled before it wakes; its first spawn comes after `spawnTime`.
  ManagerSpawner& MakeSpot(bool disableSpawnOnTimer = false) {
    auto go = Engine::GameObject::Create("Spot");
    go->SetActive(false);
    spot = go->AddComponent<ManagerSpawner>();
    spot->uniqueID = kSpot;
    spot->managerData = Ptr<ManagerData>(&data);
    spot->_disableSpawnOnTimer = disableSpawnOnTimer;
    go->SetActive(true);
    return *spot;
  }
  // Runs until the manager stands idle with its offer open to the player.
  void SpawnIdle() {
    MakeSpot();
    // The 3 s limit turns a manager that does not appear into a failure instead of an endless
    // wait. ASSERT leaves only this helper, so the calling test goes on to its next line even
    // then.
    ASSERT_TRUE(RunUntil([&] { return Offerable(); }, 3.0));
  }
  // The checks are chained so that it can be polled from the start, before the first spawn, when
  // there is no manager yet.
  bool Offerable() const {
    return spot && spot->controledManager && spot->controledManager->managerOfferTrigger->IsInteractionEnabled();
  }
  // Needs a spawned manager, so it is for use after SpawnIdle or a successful wait on Offerable.
  Manager& TheManager() { return *spot->controledManager; }
  // Null until the provider has spawned the window, which WalkIn allows for when a touch opens
  // nothing.
  Core::UI::Managers::ManagerOfferUI* Window() const { return provider.spawnedmanagerOfferUi.get(); }
  Core::UI::Managers::ManagerWorkTimerUI* Countdown() const { return provider.spawnedManagerWorkTimerUI.get(); }

  // The player walks into the idle manager.
  void WalkIn() {
    auto go = Engine::GameObject::Create("Player");
    auto player = go->AddComponent<Toucher>();
    TheManager().managerOfferTrigger->Interact(player.get());
    // The window's buttons answer once its entrance has made it interactable.
    if (Window() && Window()->IsShown()) RunUntil([&] { return Window()->freeGetButton->getButton->IsInteractable(); }, 1.0);
  }
  void PressGet() { Window()->freeGetButton->getButton->Press(); }
  // False for an image that was not assigned as well as for a hidden one. It reads the object's
  // own flag, not the state of its parents.
  bool Face(const Ptr<Engine::UI::Image>& face) const { return face && face->gameObject()->activeSelf(); }
  int64_t Now() const { return world->clock().UtcNowTicks(); }
  std::string Saved() const { return Engine::PlayerPrefs::GetString(kSpot); }

  // The locator is given the addresses of the members below. Members are destroyed in reverse
  // order, so it would outlast them; TearDown therefore resets it by hand first.
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  ConsumableItemsDataStore inventory;
  ManagerConsumableItem shortItem;
  ManagerConsumableItem longItem;
  ManagersRemoteData remote;
  ManagerUIProvider provider;
  ManagerData data;
  Ptr<ManagerSpawner> spot;
  std::vector<std::string> events;
  std::vector<float> chainOrders;
  Engine::SubscriptionId sent = 0;
};

}  // namespace ManagerTesting
