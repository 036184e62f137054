// The real game in the hot dog truck, played from a phone whose player has paid the truck's areas up
// to and including the terrace: the hero pays the assistant's spend area with the stick, a tap
// hires the plain assistant on the selection screen, and the assistant, grown in at its hire spot,
// carries hot dogs from the kitchen's hatch to the seats that order 1.5 s later. Closed and opened
// again a minute later, the assistant is back half a second after the start, without show, and
// works at once.
//
// The hot dog truck's manager, played with the stick and taps: with the truck paid, the hero walks
// into the idle manager and takes the free first hire with a tap; the manager walks to the bills
// the truck pays and the balance grows by its pick-ups. Closed and opened again a minute later,
// the manager works on with the time left, and once its two minutes are over it stands idle at
// its spot and offers itself again, no longer for free.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ManagersPlayFixture.h"
#include "TruckFixture.h"
#include "content/HotDogTruckAssistant.h"
#include "content/HotDogTruckManager.h"
#include "content/HotDogTruckTutorial.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantCarrierBehavior.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"

namespace PlayTest {
namespace {

using Core::Characters::Assistants::Assistant;
using Core::Spawners::AssistantSpawner;

class AssistantsPlay : public TruckFixture {
 protected:
  // Every item the assistant hands to a seat's plate, heard from the plates.
  void WatchDeliveries(Assistant& assistant) {
    assistant.ItemsHolder()->OnItemAdded.Add([this](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item* item) {
      if (item) picked.insert(item);
    });
    for (auto& table : tables) {
      auto* plate = table.plate ? table.plate->itemsHolder.get() : nullptr;
      if (!plate) continue;
      plate->OnItemAdded.Add([this](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item* item) {
        if (item && picked.count(item) && item->Type() == ItemType::HotDog) ++delivered;
      });
    }
  }
  Engine::Ptr<AssistantSpawner> Spot() { return Named<AssistantSpawner>(Content::kTruckAssistantSpot); }

  // What a player who has paid the truck's areas up to and including the terrace has saved: the
  // paid areas, the rooms and tables they built, the first table's upgrade and the assistant's area
  // open, the first steps behind, and money for the assistant.
  void WritePaidUpToTheTerrace() {
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    for (const char* id : {Content::kTruckAreaTruck, Content::kTruckAreaTable2, Content::kTruckAreaTable3, Content::kTruckAreaTerrace})
      store->SetString(id, R"({"isEnabled":false,"spentValue":)" + std::to_string(Content::TruckAreaData(id).openCost) + "}");
    for (const char* id : {Content::kTruckAreaTable1Upgrade, Content::kTruckAreaAssistant})
      store->SetString(id, R"({"isEnabled":true,"spentValue":0})");
    store->SetString("H1_Room_Kitchen", R"({"uniqueID":"H1_Room_Kitchen","isUnlocked":true})");
    store->SetString("H1_Room_Terrace", R"({"uniqueID":"H1_Room_Terrace","isUnlocked":true})");
    for (int n = 1; n <= 4; ++n) store->SetString("H1_Table_" + std::to_string(n) + "_Builder", R"({"isBuilt":true})");
    store->SetString(Content::kTruckTutorialSaveKey,
                     R"({"completeTasksID":["H1_ftue_truck_entered","H1_first_hot_dog","H1_first_order",)"
                     R"("H1_ftue_first_order","H1_skip_next_hot_dog","H1_next_hot_dog"]})");
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":600}]})");
  }

  std::set<const void*> picked;
  int delivered = 0;
};

TEST_F(AssistantsPlay, ThePaidHireSpotsAssistantCarriesHotDogsToTheSeatsAndIsBackAtOnceAfterARestart) {
  WritePaidUpToTheTerrace();
  BootToTruck();
  if (HasFatalFailure()) return;
  auto area = Named<SpendArea>(Content::kTruckAreaAssistant);
  auto spot = Spot();
  ASSERT_TRUE(area && spot);
  ASSERT_TRUE(RunUntil([&] { return area->IsShowed(); }, 5.0)) << "the assistant's area is open once the terrace is paid";
  EXPECT_FALSE(spot->IsSpawned());
  Engine::Ptr<Assistant> assistant;
  float scaleAtSpawn = 1.0f;
  double spawnedAt = -1.0;
  spot->OnAssistantSpawned.Add([&](Assistant* a) {
    assistant = a;
    scaleAtSpawn = a->transform()->localScale().y;
    spawnedAt = Engine::Time::time();
  });

  // The hero walks into the area and stands there until it is paid.
  ASSERT_TRUE(WalkTo(*hero, SpotOf(*area), 20.0));
  ASSERT_TRUE(RunUntil([&] { return area->IsComplete(); }, 30.0)) << "the balance pays it";
  auto* provider = Core::UI::Providers::AssistantSelectionUIProvider::Instance;
  ASSERT_TRUE(provider);
  ASSERT_TRUE(RunUntil([&] { return Core::UI::Providers::AssistantSelectionUIProvider::IsShowed(); }, 5.0))
      << "the selection screen opens";
  EXPECT_TRUE(Engine::PlayerPrefs::GetString(Content::kTruckAssistantSpot).find(R"("isActivated":true)") != std::string::npos)
      << "the activation is saved before the choice";
  Advance(1.0);
  Tap(provider->spawnedAssistantSelectionUI->commonApplyButton.get());
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(assistant); }, 2.0)) << "the plain choice hires";
  EXPECT_TRUE(spot->IsSpawned());
  EXPECT_FALSE(Core::UI::Providers::AssistantSelectionUIProvider::IsShowed());
  EXPECT_LT(scaleAtSpawn, 0.5f) << "it grows in at its spot";
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Content::kTruckAssistantSpot), R"({"isActivated":true,"assistantType":1})");
  auto* carrier = dynamic_cast<Core::Characters::Assistants::AssistantCarrierBehavior*>(assistant->Behavior());
  ASSERT_TRUE(carrier) << "the plain kind carries one kind at a time";
  WatchDeliveries(*assistant);
  const Vector3 home = assistant->transform()->position();

  // It starts 1.5 s after it appeared, and carries hot dogs from the hatch to the seats that order.
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::time() - spawnedAt >= 1.4; }, 2.0));
  EXPECT_FALSE(carrier->assistant) << "not at work before its start";
  EXPECT_LT(Engine::Distance(assistant->transform()->position(), home), 0.05f);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(carrier->assistant); }, 0.3)) << "at work 1.5 s after the spawn";
  EXPECT_NEAR(assistant->transform()->localScale().y, 1.0f, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return delivered >= 2; }, 90.0)) << "hot dogs carried from the hatch to ordering seats";

  // A minute later on the same phone: back half a second after the location started, without show,
  // and at work at once.
  Engine::Ptr<AssistantSpawner> again;
  double builtAt = -1.0, backAt = -1.0;
  float scaleBack = 0.0f;
  Reopen(60.0, false, [&] {
    if (!again) {
      again = Engine::FindObjectOfType<AssistantSpawner>();
      if (again) builtAt = Engine::Time::time();
    }
    if (again && backAt < 0.0 && again->IsSpawned()) {
      backAt = Engine::Time::time();
      scaleBack = again->SpawnedAssistant()->transform()->localScale().y;
    }
  });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(again);
  if (backAt < 0.0) {
    ASSERT_TRUE(RunUntil([&] { return again->IsSpawned(); }, 1.0));
    backAt = Engine::Time::time();
  }
  ASSERT_GE(builtAt, 0.0);
  EXPECT_NEAR(backAt - builtAt, 0.5, 0.1) << "half a second after the start";
  EXPECT_FLOAT_EQ(scaleBack, 1.0f) << "no show";
  auto* back = again->SpawnedAssistant();
  ASSERT_TRUE(back);
  auto* working = dynamic_cast<Core::Characters::Assistants::AssistantCarrierBehavior*>(back->Behavior());
  ASSERT_TRUE(working && working->assistant) << "at work at once";
  picked.clear();
  delivered = 0;
  WatchDeliveries(*back);
  EXPECT_TRUE(RunUntil([&] { return delivered >= 1; }, 90.0)) << "and carries hot dogs again";
}

}  // namespace
}  // namespace PlayTest

namespace PlayTest {
namespace {

using Core::Spawners::ManagerSpawner;
using Core::UI::Providers::ManagerUIProvider;
using ManagersPlay = ManagersPlayFixture;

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
  Tap(Offer()->freeGetButton->getButton.get());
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
