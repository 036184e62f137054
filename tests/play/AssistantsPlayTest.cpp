// The hot dog truck's manager, played with the stick and taps: with the truck paid, the hero walks
// into the idle manager and takes the free first hire with a tap; the manager walks to the bills
// the truck pays and the balance grows by its pick-ups. Closed and opened again a minute later,
// the manager works on with the time left, and once its two minutes are over it stands idle at
// its spot and offers itself again, no longer for free.
#include <gtest/gtest.h>

#include <string>

#include "TruckFixture.h"
#include "content/HotDogTruckManager.h"
#include "engine/data/Json.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/UI/Managers/ManagerOfferUI.h"
#include "game/Core/UI/Managers/ManagerWorkTimerUI.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"

namespace PlayTest {
namespace {

using Core::Spawners::ManagerSpawner;
using Core::UI::Providers::ManagerUIProvider;

class ManagersPlay : public TruckFixture {
 protected:
  static ManagerSpawner* Spot() { return ManagerSpawner::Instance; }
  static Core::Characters::Managers::Manager* TheManager() {
    return Spot() ? Spot()->controledManager.get() : nullptr;
  }
  static Core::UI::Managers::ManagerOfferUI* Offer() {
    auto* window = ManagerUIProvider::Instance ? ManagerUIProvider::Instance->spawnedmanagerOfferUi.get() : nullptr;
    return window && window->IsShown() ? window : nullptr;
  }
  static bool Offerable() { return TheManager() && TheManager()->managerOfferTrigger->IsInteractionEnabled(); }
  ManagerSpawner::LocalSaveData SavedHire() const {
    return Engine::RecordJson::FromJson<ManagerSpawner::LocalSaveData>(store->GetString(Content::kTruckManagerSpot, "{}"));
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

TEST_F(ManagersPlay, TheFreeHireCollectsTheTrucksBillsAcrossARestartUntilItsTimeIsOver) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  PayArea(*areas[0], 30.0);
  ASSERT_TRUE(RunUntil([&] { return tables[0].Shown(); }, 10.0));
  ASSERT_TRUE(Spot()) << "the remote switch enables the truck's spot";

  // The first offer is free: a tap on its get button hires the manager for 120 s.
  WalkIntoTheManager();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Offer()->isFreeManager);
  Tap(Offer()->freeGetButton.get());
  EXPECT_FALSE(Offer());
  ASSERT_TRUE(Spot()->IsPurchased());
  const int64_t endTime = Spot()->localSaveData.endTime;
  EXPECT_EQ(SavedHire().endTime, endTime);
  EXPECT_TRUE(SavedHire().isShowedFirstFree);
  EXPECT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0)) << "the stick works again";
  ASSERT_TRUE(ManagerUIProvider::Instance->spawnedManagerWorkTimerUI);
  EXPECT_TRUE(ManagerUIProvider::Instance->spawnedManagerWorkTimerUI->IsShown()) << "the HUD counts the hire down";
  HearPickUps();

  // The hero serves; the manager takes the bills.
  const uint64_t start = Balance();
  ServeUntilPickedUp(60.0);
  EXPECT_GT(pickUps, 0) << "the manager picked up the truck's bills";
  EXPECT_GE(Balance(), start + picked) << "what it picked up is in the balance";

  // Closed and opened a minute later: hired still, with the time left on the clock.
  const int64_t leftAtClose = endTime - world->clock().UtcNowTicks();
  ASSERT_GT(leftAtClose, 70 * Engine::kTicksPerSecond);
  Reopen(60.0, false);
  ASSERT_TRUE(RunUntil([] { return TheManager() != nullptr; }, 2.0)) << "a hired manager comes after 0.5 s";
  EXPECT_TRUE(Spot()->IsPurchased());
  EXPECT_EQ(TheManager()->ManagerType(), ManagerSpawner::ManagerType::Temporary);
  const double expectedLeft = static_cast<double>(leftAtClose) / Engine::kTicksPerSecond - 60.0;
  EXPECT_NEAR(Spot()->workTimer->RemainTime().TotalSeconds(), expectedLeft, 2.0);
  picked = 0;
  pickUps = 0;
  HearPickUps();
  const uint64_t afterReopen = Balance();
  ServeUntilPickedUp(expectedLeft - 5.0);
  EXPECT_GT(pickUps, 0) << "it works on";
  EXPECT_GE(Balance(), afterReopen + picked);

  // Its time over, it stands idle at its spot and offers itself again, now for a video.
  ASSERT_TRUE(RunUntil([] { return !Spot()->IsPurchased(); }, expectedLeft + 5.0));
  EXPECT_EQ(SavedHire().endTime, 0);
  EXPECT_FALSE(SavedHire().isPurchased);
  WalkIntoTheManager();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(Offer()->isFreeManager);
  Tap(Offer()->closeButton.get());
  EXPECT_FALSE(Offer());
  EXPECT_FALSE(Spot()->IsPurchased());
  EXPECT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0));
}

}  // namespace
}  // namespace PlayTest
