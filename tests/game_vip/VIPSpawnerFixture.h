#pragma once
// A VIP visitor spawner in small: places that stand in through IReservable (a one-slot place
// whose activity, free slot and state the test sets, with a sign), a wait slot, a despawn place
// that may be full, a pooled VIP template and its data, and the location's area value (1,000).
#include <memory>
#include <string>
#include <vector>

#include "VIPFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "game/Core/RvPlacements/VIPActorSpawner.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/SceneBuilders.h"

namespace VIPTest {

using Core::RvPlacements::VIPActorSpawner;

// A reservable place with one slot. `handsSlot` false keeps its slot from anyone, its visitor too.
class StandInPlace : public Core::Interactable::InteractablePlace, public ReservableBase {
 public:
  bool active = true;
  bool handsSlot = true;
  // Counts calls, not states, so reserving twice without a release shows as 2.
  int reservedCount = 0;
  int releasedCount = 0;
  Engine::Ptr<Core::RvPlacements::ReservableSign> sign;

  Core::Interactable::InteractablePlace* ReservedPlace() override { return this; }
  bool IsActive() const override { return active; }
  void SetReserved() override {
    // The flag, the counter and the sign change before the event goes out, so a listener already
    // sees the place reserved. SetNotReserved keeps the same order.
    isReserved = true;
    ++reservedCount;
    if (sign) sign->Show();
    onReserved_.Invoke();
  }
  void SetNotReserved() override {
    isReserved = false;
    ++releasedCount;
    if (sign) sign->Hide();
    onNotReserved_.Invoke();
  }
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override {
    // The slot and the answer are separate. On a reserved place the base class still fills `slot`
    // while the result is false, so the visitor it is held for can take the slot although others
    // are turned away. With handsSlot false, `slot` is emptied and the result is false for
    // everyone.
    const bool free = InteractablePlace::TryGetAvailableSlot(slot);
    if (!handsSlot) slot.reset();
    return free && slot && !isReserved;
  }
  // A customer left its slot.
  void Report() { OnSlotAvailable.Invoke(this); }
};

// An exit that may have no room.
class StandInExit : public Core::Interactable::DespawnPlace {
 public:
  bool full = false;
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override {
    if (full) {
      // Emptied so that a caller cannot go on with a slot from an earlier call.
      slot.reset();
      return false;
    }
    return DespawnPlace::TryGetAvailableSlot(slot);
  }
};

class VIPSpawnerFixture : public VIPFixture {
 protected:
  static constexpr float kStartAfter = 5.0f;
  static constexpr float kCooldown = 30.0f;

  void SetUp() override {
    VIPFixture::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    progress = Engine::GameObject::Create("Progress")->AddComponent<Core::Locations::ProgressManager>();
    // A percent of 1.0 counts the whole open cost, which gives the area value of 1,000.
    area.openCost = 1'000;
    area.moneyCasePercent = 1.0f;
    // The area is listed by its data alone, with no scene object behind it.
    progress->allSpendAreas.Add(&area, Ptr<Core::Businesses::SpendArea>());
    locator->Register(progress.get());
    provider.vipActorButtonUIPrefab = Engine::Template("T/VIPActorButtonUI", [](Engine::GameObject& root) {
      // Since C++17 the right side of an assignment is evaluated first, so the Button is added
      // before the component that refers to it.
      root.AddComponent<Core::UI::VIPActorButtonUI>()->button = root.AddComponent<Engine::UI::Button>();
    });
    // The callback builds from moneyTemplate, which the base SetUp has filled by now.
    vipTemplate = Engine::Template("T/VIP", [this](Engine::GameObject& root) { BuildVip(root, moneyTemplate); });
    data.vipActorPrefab = vipTemplate;
    auto waitGo = Engine::GameObject::Create("WaitSlot");
    waitGo->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    waitSlot = waitGo->AddComponent<Core::Interactions::ActorSlot>();
    auto exitParts = TestSupport::BuildPlace<StandInExit>({.name = "Exit", .at = Vector3(-15.0f, 0.0f, -15.0f), .slots = 1, .areaAndPile = false});
    exit = Ptr<StandInExit>(exitParts.As<StandInExit>());
    auto spawnGo = Engine::GameObject::Create("SpawnPoint");
    spawnGo->transform()->SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    spawnPoint = Ptr<Engine::Transform>(spawnGo->transform());
  }

  void TearDown() override {
    // The spawner and its visitors go while the locator and the ads service still exist. The base
    // TearDown then finds the world already empty.
    world.reset();
    locator.reset();
    ads.reset();
    // A static call, needed because state held by the class would outlast the instance and reach
    // the next test.
    Infrastructure::Services::AdsProvider::ResetForNewRun();
    VIPFixture::TearDown();
  }

  // `count` places along x at z = 10, each with a sign of one part.
  void AddPlaces(int count) {
    // x depends on the places so far, so a second call continues the row: -6, -2, 2, 6 and so on.
    for (int i = 0; i < count; ++i) {
      auto parts = TestSupport::BuildPlace<StandInPlace>(
          {.name = "Place" + std::to_string(places.size()), .at = Vector3(-6.0f + 4.0f * places.size(), 0.0f, 10.0f), .slots = 1, .areaAndPile = false});
      Ptr<StandInPlace> place(parts.As<StandInPlace>());
      auto signGo = Engine::GameObject::Create("Sign");
      signGo->transform()->SetParent(place->transform(), false);
      auto part = Engine::GameObject::Create("Part");
      part->transform()->SetParent(signGo->transform(), false);
      // Switched off until reserveParts is set, so the sign does not wake without its part.
      signGo->SetActive(false);
      place->sign = signGo->AddComponent<Core::RvPlacements::ReservableSign>();
      place->sign->reserveParts = {Ptr<Engine::Transform>(part->transform())};
      signGo->SetActive(true);
      places.push_back(place);
    }
  }

  Ptr<VIPActorSpawner> MakeSpawner() {
    // This local hides the fixture's member of the same name, which is the money drop of Vip().
    // The object is active from the start, so its fields are filled before the caller lets time
    // pass.
    auto spawner = Engine::GameObject::Create("VIPSpawner")->AddComponent<VIPActorSpawner>();
    spawner->startAfterTime = kStartAfter;
    spawner->spawnCooldown = kCooldown;
    // Refers to the fixture's own `data`, so a test can still alter it after this call.
    spawner->actorsData = {Ptr<Core::Characters::Actors::VIPActorData>(&data)};
    // Places added later are unknown to this spawner.
    for (const auto& place : places) spawner->reservablePlaces.emplace_back(place.get());
    spawner->actorSpawnPoint = spawnPoint;
    spawner->actorWaitSlot = waitSlot;
    spawner->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(exit.get());
    return spawner;
  }

  // The place reserved so far, or -1.
  int Reserved() const {
    // Gives the lowest index if several are reserved; reservedCount of each place tells such cases
    // apart.
    for (size_t i = 0; i < places.size(); ++i)
      if (places[i]->isReserved) return static_cast<int>(i);
    return -1;
  }

  void UseAds() {
    // Without this call `ads` stays null, and a test runs with no ads service made by the fixture.
    ads = std::make_shared<Infrastructure::Services::AdsProvider>();
    ads->OnServiceCreated();
  }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::shared_ptr<Infrastructure::Services::AdsProvider> ads;
  Ptr<Core::Locations::ProgressManager> progress;
  Core::Businesses::SpendAreaData area;
  Engine::Template vipTemplate;
  Core::Characters::Actors::VIPActorData data;
  Ptr<Core::Interactions::ActorSlot> waitSlot;
  Ptr<StandInExit> exit;
  Ptr<Engine::Transform> spawnPoint;
  std::vector<Ptr<StandInPlace>> places;
};

}  // namespace VIPTest
