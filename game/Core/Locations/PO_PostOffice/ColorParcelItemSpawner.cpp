/*
 * Runs one truck at a time through a cycle driven by events and delayed calls. A build or shelf
 * event schedules a check; TryToSpawnCar compares shelf room with the next truck's capacity, and
 * SpawnTrack fills a truck and drives it in. On arrival the cargo opens for unloading, its last
 * removed item starts the departure, and the end of the road frees the place and schedules another
 * check. currentControllTrack stays set from spawn to road end and is what blocks a second truck.
 */
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Locations/PO_PostOffice/TruckRoads.h"
#include "game/Extensions/Extensions.h"

namespace Core::Locations::PO_PostOffice {

namespace {
// The empty cargo slots of a truck template, read from a copy built on an inactive object (none of
// its components wakes) and thrown away.
int TemplateCapacity(const Engine::Template& original) {
  // Without a template, a ParcelTrack or a cargo space the capacity is 0.
  if (!original) return 0;
  auto probe = Engine::GameObject::Create("truck template probe");
  probe->SetActive(false);
  original.builder()(*probe);
  int capacity = 0;
  if (auto truck = probe->GetComponent<ParcelTrack>(); truck && truck->ItemHolder())
    capacity = truck->ItemHolder()->FreeSlotCount();
  Engine::Object::DestroyImmediate(probe.get());
  return capacity;
}
}  // namespace

void ColorParcelItemSpawner::Awake() {
  if (progressBarCounter) progressBarCounter->HideImmediately();
  for (const auto& shelf : controllItemsHolder) {
    // Collected into a set, so a kind accepted by several shelves is listed once.
    if (shelf) spawnedItem_.insert(shelf->InputItemsFilter().begin(), shelf->InputItemsFilter().end());
  }
  // The building is remembered apart from the public field, so OnDestroy unsubscribes from the
  // same one even if the field has been changed since.
  subscribedBuilding_ = buildedCallbackOwner;
  if (subscribedBuilding_) {
    subscribedBuilding_->OnBuildComplete().Add(this, &ColorParcelItemSpawner::Building_OnBuild);
    subscribedBuilding_->OnBuildImmediately().Add(this, &ColorParcelItemSpawner::Building_OnBuild);
  }
}

void ColorParcelItemSpawner::Start() {
  if (itemsProvider && itemsProvider->InteractableArea()) itemsProvider->InteractableArea()->HideImmediately();
  for (const auto& shelf : controllItemsHolder) {
    if (!shelf) continue;
    shelf->OnItemRemoved.Add(this, &ColorParcelItemSpawner::Shelf_OnItemChanged);
    shelf->OnItemAvailable.Add(this, &ColorParcelItemSpawner::Shelf_OnItemChanged);
    // Kept for the same reason as the building: controllItemsHolder can be edited from outside
    // while the subscriptions stand.
    subscribedShelves_.push_back(shelf);
  }
  // Only picks the truck, so that its capacity is known before the first check. The first truck
  // still needs a build event, a shelf event or an outside call of TryToSpawnCar.
  ChooseNextTrack();
}

void ColorParcelItemSpawner::OnDestroy() {
  for (const auto& shelf : subscribedShelves_) {
    if (!shelf) continue;
    shelf->OnItemRemoved.Remove(this, &ColorParcelItemSpawner::Shelf_OnItemChanged);
    shelf->OnItemAvailable.Remove(this, &ColorParcelItemSpawner::Shelf_OnItemChanged);
  }
  subscribedShelves_.clear();
  UnsubscribeCargo();
  if (subscribedBuilding_) {
    subscribedBuilding_->OnBuildComplete().Remove(this, &ColorParcelItemSpawner::Building_OnBuild);
    subscribedBuilding_->OnBuildImmediately().Remove(this, &ColorParcelItemSpawner::Building_OnBuild);
  }
  subscribedBuilding_.reset();
}

bool ColorParcelItemSpawner::IsEmpty() const { return !spawnedItemsHolder_ || spawnedItemsHolder_->IsEmpty(); }

int ColorParcelItemSpawner::ShelvesRoom() const {
  int room = 0;
  for (const auto& shelf : controllItemsHolder) {
    if (shelf && shelf->isActiveAndEnabled()) room += shelf->FreeSlotCount();
  }
  return room;
}

// A refusal schedules nothing by itself. With a capacity of 6 and 5 free shelf slots no truck
// comes, and the next shelf or building event brings the next check.
void ColorParcelItemSpawner::TryToSpawnCar() {
  if (!isActiveAndEnabled() || currentControllTrack) return;
  // Called before this intake has started: the choice it makes at start is made now.
  if (!nextCarToSpawn) ChooseNextTrack();
  // A whole load must fit.
  if (ShelvesRoom() < nextCarCapacity_) return;
  SpawnTrack();
}

void ColorParcelItemSpawner::ChooseNextTrack() {
  const GenerateTrackPart* part = ChooseTrackPart(trackPrefabGenerator.get(), trackPrefabSettings);
  // An entry without a template gives way to the first one in the settings. With no entry at all
  // the template stays empty and the capacity is 0, which SpawnTrack then reports as an error.
  if (part && !part->trackPrefab) part = &trackPrefabSettings.front();
  nextCarToSpawn = part ? part->trackPrefab : Engine::Template();
  nextCarCapacity_ = TemplateCapacity(nextCarToSpawn);
}

void ColorParcelItemSpawner::SpawnTrack() {
  if (!nextCarToSpawn) {
    Engine::Log::Error("The parcel intake " + gameObject()->name() + " has no truck template", this);
    return;
  }
  auto truck = Engine::Pool::Spawn<ParcelTrack>(nextCarToSpawn, transform()->position(), transform()->rotation());
  if (!truck || !truck->ItemHolder()) {
    Engine::Log::Error("The truck template \"" + nextCarToSpawn.key() + "\" has no ParcelTrack with a cargo space", this);
    if (truck) Engine::Pool::Despawn(truck->gameObject());
    return;
  }
  // Set before the drive begins, so checks that fire from now on find the place taken.
  currentControllTrack = truck;
  // Replaces nextCarToSpawn and nextCarCapacity_ with those of the following truck. The code below
  // must therefore ask this truck's own cargo for its free slots.
  ChooseNextTrack();
  ItemHolderBase* cargo = truck->ItemHolder();
  spawnedItemsHolder_ = cargo;
  if (auto* holder = dynamic_cast<Core::InteractableItems::ItemHolder*>(cargo); holder && itemsProvider)
    holder->AddProvider(itemsProvider.get());
  FillTrack(*cargo, FormOrder(cargo->FreeSlotCount()));
  // Work stays off during the drive; Track_OnArrived turns it on at the dock.
  cargo->SetIsWork(false);
  Engine::Ptr<ColorParcelItemSpawner> self = this;
  // The callback acts only if this truck is still the current one, so a late call cannot dock
  // another truck.
  TruckRoads::DriveIn(*truck, pathCreator.get(), enterNode.get(), [self, truck] {
    if (self && truck && self->currentControllTrack == truck) self->Track_OnArrived();
  });
}

std::vector<ItemType> ColorParcelItemSpawner::FormOrder(int count) const {
  std::vector<ItemType> wishes;
  for (const auto& shelf : controllItemsHolder) {
    if (!shelf || !shelf->isActiveAndEnabled()) continue;
    for (const auto& slot : shelf->Slots()) {
      if (!slot || !slot->IsEmpty()) continue;
      std::vector<ItemType> kinds = shelf->InputItemsFilter();
      // None and Any name no concrete parcel to spawn, so a shelf whose filter holds nothing else
      // adds no wish.
      std::erase_if(kinds, [](ItemType kind) { return kind == ItemType::None || kind == ItemType::Any; });
      if (kinds.empty()) continue;
      Extensions::Shuffle(kinds);
      wishes.push_back(Extensions::GetRandom(kinds));
    }
  }
  // Shuffled so that, when there are more wishes than cargo slots, the ones cut off are not always
  // those of the last shelves.
  Extensions::Shuffle(wishes);
  std::vector<ItemType> order;
  // Also keeps the remainder below from dividing by zero.
  if (wishes.empty()) return order;
  // Wishes A, B, C with a count of 5 give A, B, C, A, B.
  for (int i = 0; i < count; ++i) order.push_back(wishes[static_cast<size_t>(i) % wishes.size()]);
  return order;
}

void ColorParcelItemSpawner::FillTrack(ItemHolderBase& cargo, const std::vector<ItemType>& order) {
  for (ItemType kind : order) {
    auto found = std::find_if(posibleItemToSpawn.begin(), posibleItemToSpawn.end(),
                              [kind](const Engine::Ptr<::ItemData>& data) { return data && data->Type() == kind; });
    if (found == posibleItemToSpawn.end()) {
      Engine::Log::Warning("The parcel intake " + gameObject()->name() + " has no item for the kind " +
                               std::to_string(static_cast<int>(kind)),
                           this);
      // An unknown kind is skipped and not replaced, so the truck carries one parcel fewer.
      continue;
    }
    if (!cargo.HasEmptySlot()) return;
    const ::ItemData* data = found->get();
    auto item = Engine::Pool::Spawn<Item>(data->itemTemplate, cargo.transform()->position(), Engine::Quat::identity);
    if (!item) continue;
    // An item that already has its data keeps it; only one without gets the entry found here.
    if (!item->ItemData()) item->SetItemData(data);
    item->Init();
    cargo.AddItem(item.get(), true);
    cargo.InvokeOnItemAvailable(item.get());
  }
}

void ColorParcelItemSpawner::Track_OnArrived() {
  ParcelTrack* truck = currentControllTrack.get();
  ItemHolderBase* cargo = spawnedItemsHolder_.get();
  if (!truck || !cargo) return;
  truck->OpenDoor();
  truck->ParkingOut();
  if (itemsProvider && itemsProvider->InteractableArea()) itemsProvider->InteractableArea()->Show();
  // Subscribed before work is turned on, so the first parcel taken already reaches the counter.
  SubscribeCargo();
  cargo->SetIsWork(true);
  if (progressBarCounter) progressBarCounter->Show(static_cast<int>(cargo->RealItems().size()), cargo->SlotsCount());
  RefreshCounter(true);
  // Spawned items are announced at the dock and not while the truck is being filled, so listeners
  // hear of them once the cargo has been opened.
  for (const auto& item : cargo->RealItems()) {
    if (item) onItemSpawned_.Invoke(this, item->Type());
  }
  OnTrackArrived.Invoke();
}

void ColorParcelItemSpawner::RefreshCounter(bool withShake) {
  ItemHolderBase* cargo = spawnedItemsHolder_.get();
  if (progressBarCounter && cargo)
    progressBarCounter->SetCounterText(static_cast<int>(cargo->RealItems().size()), cargo->SlotsCount(), withShake);
}

void ColorParcelItemSpawner::SubscribeCargo() {
  // Dropping the old subscription first keeps each handler attached once.
  UnsubscribeCargo();
  // Held apart from spawnedItemsHolder_, so UnsubscribeCargo reaches the right cargo even after
  // that field is cleared or replaced.
  subscribedCargo_ = spawnedItemsHolder_;
  if (!subscribedCargo_) return;
  subscribedCargo_->OnItemRemoved.Add(this, &ColorParcelItemSpawner::Cargo_OnItemRemoved);
  subscribedCargo_->OnLastItemRemoved.Add(this, &ColorParcelItemSpawner::Cargo_OnLastItemRemoved);
}

void ColorParcelItemSpawner::UnsubscribeCargo() {
  if (subscribedCargo_) {
    subscribedCargo_->OnItemRemoved.Remove(this, &ColorParcelItemSpawner::Cargo_OnItemRemoved);
    subscribedCargo_->OnLastItemRemoved.Remove(this, &ColorParcelItemSpawner::Cargo_OnLastItemRemoved);
  }
  subscribedCargo_.reset();
}

void ColorParcelItemSpawner::Cargo_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) { RefreshCounter(true); }

void ColorParcelItemSpawner::Cargo_OnLastItemRemoved(ItemHolderBase* holder, Item* /*item*/) {
  // Undoes the AddProvider of SpawnTrack; the truck goes back through Despawn, and a later spawn
  // adds the provider again.
  if (auto* cargo = dynamic_cast<Core::InteractableItems::ItemHolder*>(holder); cargo && itemsProvider)
    cargo->RemoveProvider(itemsProvider.get());
  // Leaving the events here means one emptied cargo starts one departure.
  UnsubscribeCargo();
  if (holder) holder->SetIsWork(false);
  if (itemsProvider && itemsProvider->InteractableArea()) itemsProvider->InteractableArea()->Hide();
  // The truck stays current through the delay and the drive out, so no new one is called until
  // Track_OnRoadEnd.
  if (ParcelTrack* truck = currentControllTrack.get()) {
    truck->CloseDoor();
    truck->TruckOut();
  }
  Engine::Ptr<ColorParcelItemSpawner> self = this;
  // Tied to this component: an unloaded location sends no truck away.
  Engine::Tweening::DOVirtual::DelayedCall(cartLeaveDelay, [self] {
    if (self) self->Leave();
  }).SetLink(*this);
}

void ColorParcelItemSpawner::Leave() {
  ParcelTrack* truck = currentControllTrack.get();
  if (!truck) return;
  Engine::Ptr<ColorParcelItemSpawner> self = this;
  // A second handle to compare with at the end of the road: if the current truck has changed by
  // then, the callback does nothing.
  Engine::Ptr<ParcelTrack> leaving = truck;
  TruckRoads::DriveOut(*truck, pathCreator.get(), exitNode.get(), [self, leaving] {
    if (self && leaving && self->currentControllTrack == leaving) self->Track_OnRoadEnd();
  });
  if (progressBarCounter) progressBarCounter->Hide(true);
}

void ColorParcelItemSpawner::Track_OnRoadEnd() {
  // The copy is needed because the fields are cleared before the truck is despawned; from then on
  // IsEmpty is true and a new truck may be called.
  Engine::Ptr<ParcelTrack> truck = currentControllTrack;
  currentControllTrack.reset();
  spawnedItemsHolder_.reset();
  if (truck) truck->Despawn();
  ScheduleRecheck();
}

// Triggers do not replace one another: three parcels taken from a shelf queue three checks. The
// first that finds enough room sends a truck, and later ones stop while that truck is current.
// With manualSpawn set, trucks come only from direct calls of TryToSpawnCar.
void ColorParcelItemSpawner::ScheduleRecheck() {
  if (manualSpawn) return;
  Engine::Ptr<ColorParcelItemSpawner> self = this;
  // Tied to this component: checks still pending when the location unloads are dropped.
  Engine::Tweening::DOVirtual::DelayedCall(Engine::Random::Range(kRecheckMinDelay, kRecheckMaxDelay), [self] {
    if (self) self->TryToSpawnCar();
  }).SetLink(*this);
}

void ColorParcelItemSpawner::Building_OnBuild(Core::IBuildedCallbackOwner* /*owner*/) { ScheduleRecheck(); }

void ColorParcelItemSpawner::Shelf_OnItemChanged(ItemHolderBase* /*holder*/, Item* /*item*/) { ScheduleRecheck(); }

// This and the three calls below do nothing while there is no current truck, so scene events may
// fire at any point of the cycle.
void ColorParcelItemSpawner::OpenDoor() {
  if (currentControllTrack) currentControllTrack->OpenDoor();
}
void ColorParcelItemSpawner::CloseDoor() {
  if (currentControllTrack) currentControllTrack->CloseDoor();
}
void ColorParcelItemSpawner::ParkingOut() {
  if (currentControllTrack) currentControllTrack->ParkingOut();
}
void ColorParcelItemSpawner::TruckOut() {
  if (currentControllTrack) currentControllTrack->TruckOut();
}

}  // namespace Core::Locations::PO_PostOffice
