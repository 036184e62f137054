#pragma once
// The hot dog truck with its manager's hire spot: finding the manager, walking into it with the
// stick until its offer is in, serving the tables while the manager collects, and hearing what it
// picks up.
#include <gtest/gtest.h>

#include "TruckFixture.h"
#include "content/HotDogTruckManager.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"

namespace PlayTest {

class ManagersPlayFixture : public TruckFixture {
 protected:
  static Core::Spawners::ManagerSpawner* Spot() { return Core::Spawners::ManagerSpawner::Instance; }
  static Core::Characters::Managers::Manager* TheManager() {
    return Spot() ? Spot()->controledManager.get() : nullptr;
  }
  static Core::UI::Managers::ManagerOfferUI* Offer() {
    auto* window = Core::UI::Providers::ManagerUIProvider::Instance ? Core::UI::Providers::ManagerUIProvider::Instance->spawnedmanagerOfferUi.get() : nullptr;
    return window && window->IsShown() ? window : nullptr;
  }
  static bool Offerable() { return TheManager() && TheManager()->managerOfferTrigger->IsInteractionEnabled(); }
  Core::Spawners::ManagerSpawner::LocalSaveData SavedHire() const {
    return Engine::RecordJson::FromJson<Core::Spawners::ManagerSpawner::LocalSaveData>(store->GetString(Content::kTruckManagerSpot, "{}"));
  }

  // Holds the stick toward the idle manager until its offer shows, then lets go.
  void WalkIntoTheManager() {
    ASSERT_TRUE(RunUntil([] { return Offerable(); }, 10.0)) << "the manager stands idle at its spot";
    Engine::InputInjector stick(*world);
    const bool opened = RunUntil(
        [&] {
          if (Offer()) return true;
          Vector3 to = SpotOf(*TheManager()) - hero->transform()->position();
          to.y = 0.0f;
          stick.SetJoystick(TestSupport::StickToward(Engine::Normalized(to)));
          return false;
        },
        30.0);
    stick.ReleaseJoystick();
    ASSERT_TRUE(opened) << "walking into the manager opens the offer";
    // The player reads the offer while its buttons come in.
    ASSERT_TRUE(RunUntil([] { return Offer() && GetButtonIn(*Offer()); }, 6.0)) << "the offer's buttons come in";
  }
  static bool GetButtonIn(const Core::UI::Managers::ManagerOfferUI& offer) {
    return offer.freeGetButton && offer.freeGetButton->getButton->IsInteractable() &&
           offer.freeGetButton->transform()->localScale().y >= 1.0f;
  }

  // Hot dogs from the hatch to the ordering tables, leaving the bills to the manager, until the
  // manager has picked some up or the time is over.
  void ServeUntilPickedUp(double seconds) {
    const double until = Engine::Time::time() + seconds;
    auto* stack = hero->ItemsHolder();
    while (Engine::Time::time() < until && pickUps == 0) {
      if (stack->IsEmpty()) {
        WalkTo(*hero, SpotOf(*hatch), 20.0);
        RunUntil([&] { return stack->FreeSlotCount() == 0; }, 6.0);
      }
      bool served = false;
      for (auto& table : tables) {
        if (stack->IsEmpty() || !table.Ordering()) continue;
        WalkTo(*hero, SpotOf(*table.plate), 20.0);
        served = RunUntil([&] { return !table.Ordering(); }, 3.0) || served;
      }
      if (!served) Advance(1.0);
    }
  }

  // Counts what the manager picks up and checks each pick-up is in the balance.
  void HearPickUps() {
    auto* manager = TheManager();
    ASSERT_TRUE(manager);
    manager->OnResourceCollected.Add([this](Core::Characters::ICanResourceCollect*, Core::Income::ResourceItem*,
                                            CurrencyType type, uint64_t amount, const std::string& place) {
      EXPECT_EQ(type, CurrencyType::BlueMoney);
      EXPECT_EQ(place, "currency_income_loot");
      picked += amount;
      ++pickUps;
    });
  }

  uint64_t picked = 0;
  int pickUps = 0;
};


}  // namespace PlayTest
