/*
 * Runs one truck at a time through a chain of callbacks: TryToSpawnCar binds a truck, the end of
 * its drive in calls Track_OnArrived, cargo events count and pay for parcels, Leave starts a delay
 * that ends in DriveAway, and Track_OnRoadEnd frees the point and schedules the next truck. The
 * steps share the current truck, its settings, its cargo holder, the fill and the per-slot job
 * lists, which BindTrack sets up together. Another point can take the truck over through
 * ClearTrack and SetCartImmediately while a callback is pending, so the late callbacks check the
 * truck again before they act.
 */
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/dotnet/Numeric.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/PO_PostOffice/GenerateTrackPart.h"
#include "game/Core/Locations/PO_PostOffice/TruckRoads.h"

namespace Core::Locations::PO_PostOffice {

namespace {
Core::Interactions::InteractableArea* AreaOf(const Engine::Ptr<Core::InteractableItems::ItemProvider>& provider) {
  return provider ? provider->InteractableArea() : nullptr;
}
// None and Any name no concrete kind that an assistant could fetch, so a filter entry with either
// value yields no carry job.
bool IsWanted(ItemType kind) { return kind != ItemType::None && kind != ItemType::Any; }
}  // namespace

void OutputParcelStorage::Awake() {
  // The building is remembered apart from the authored field, so OnDestroy removes the handlers
  // from the very object they were added to.
  subscribedBuilding_ =
      buildedCallbackOwner_editor ? buildedCallbackOwner_editor->GetComponent<Core::IBuildedCallbackOwner>() : nullptr;
  if (pathCreator) {
    // The road stays where it is authored, whatever moves this point.
    pathCreator->transform()->SetParent(nullptr, true);
    // Moving between scenes needs a root object, so this must follow the unparenting. It ties the
    // road to the scene of this point.
    Engine::SceneManager::MoveGameObjectToScene(pathCreator->gameObject(), gameObject()->scene());
  }
  if (subscribedBuilding_) {
    // Both events lead to the same handler. Should both fire, the later delayed call finds a truck
    // already bound and TryToSpawnCar returns.
    subscribedBuilding_->OnBuildComplete().Add(this, &OutputParcelStorage::Building_OnBuild);
    subscribedBuilding_->OnBuildImmediately().Add(this, &OutputParcelStorage::Building_OnBuild);
  }
  if (progressBarCounter) progressBarCounter->HideImmediately();
}

void OutputParcelStorage::OnDestroy() {
  UnsubscribeCargo();
  if (subscribedBuilding_) {
    subscribedBuilding_->OnBuildComplete().Remove(this, &OutputParcelStorage::Building_OnBuild);
    subscribedBuilding_->OnBuildImmediately().Remove(this, &OutputParcelStorage::Building_OnBuild);
  }
  subscribedBuilding_.reset();
}

void OutputParcelStorage::Building_OnBuild(Core::IBuildedCallbackOwner* /*owner*/) {
  if (manualSpawn) return;
  Engine::Ptr<OutputParcelStorage> self = this;
  // Tied to this component: an unloaded location calls no truck.
  Engine::Tweening::DOVirtual::DelayedCall(Engine::Random::Range(kFirstTruckMinDelay, kFirstTruckMaxDelay), [self] {
    if (self) self->TryToSpawnCar();
  }).SetLink(*this);
}

// The first entry of the kind wins. Null means the kind has no price here, and the cargo handlers
// then add neither fill nor money for it. The pointer leads into carFillParcelSettings, so it must
// not be kept across a change of that list.
const ParcelCostSettingsPart* OutputParcelStorage::CostOf(ItemType kind) const {
  auto found = std::find_if(carFillParcelSettings.begin(), carFillParcelSettings.end(),
                            [kind](const ParcelCostSettingsPart& part) { return part.itemType == kind; });
  return found == carFillParcelSettings.end() ? nullptr : &*found;
}

// Finds the slot by address and returns its position, which is also the index into tasksMap. The
// result is -1 without a cargo or when the item sits in no slot, so callers must check it before
// indexing.
int OutputParcelStorage::SlotIndexOf(const Item* item) const {
  if (!controllHolder) return -1;
  Core::InteractableItems::ItemSlot* slot = controllHolder->SlotOf(item);
  const auto& slots = controllHolder->Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slot && slots[i].get() == slot) return static_cast<int>(i);
  }
  return -1;
}

// ---- Trucks ---------------------------------------------------------------------------------------

void OutputParcelStorage::TryToSpawnCar() {
  // A truck counts as present from BindTrack on, while it is still driving in, so repeated calls
  // during the approach bring no second one.
  if (!isActiveAndEnabled() || currentControllTrack) return;
  SpawnTrack();
}

// Makes the truck this point's own. The caller must have checked that the truck has an item
// holder, as it is used here unchecked. The provider added here has to be removed again when the
// truck goes, which Track_OnRoadEnd and ClearTrack both do.
void OutputParcelStorage::BindTrack(OutputParcelTrack* track, const ParcelTrackIncomeSettingsPart& settings) {
  currentTrackSettings = settings;
  currentControllTrack = track;
  controllHolder = track->ItemHolder();
  if (auto* holder = dynamic_cast<Core::InteractableItems::ItemHolder*>(controllHolder.get()); holder && itemsProvider)
    holder->AddProvider(itemsProvider.get());
  // One empty job list per cargo slot, dropping whatever an earlier truck left. A truck with 6
  // slots gets lists 0 to 5.
  tasksMap.assign(static_cast<size_t>(controllHolder->SlotsCount()), {});
}

void OutputParcelStorage::SpawnTrack() {
  const ParcelTrackIncomeSettingsPart* kind = ChooseTrackPart(trackPrefabGenerator.get(), trackPrefabs);
  if (!kind) {
    Engine::Log::Error("The dispatch point " + gameObject()->name() + " has no truck kinds", this);
    return;
  }
  auto truck = Engine::Pool::Spawn<OutputParcelTrack>(kind->trackPrefab, transform()->position(), transform()->rotation());
  if (!truck || !truck->ItemHolder()) {
    Engine::Log::Error("The truck template \"" + kind->trackPrefab.key() + "\" has no OutputParcelTrack with a cargo space",
                       this);
    // A spawned truck without a cargo space goes back to the pool, since nothing here would hold
    // on to it after the return.
    if (truck) Engine::Pool::Despawn(truck->gameObject());
    return;
  }
  BindTrack(truck.get(), *kind);
  // The cargo takes no parcels on the road. Track_OnArrived switches it on at the dock.
  controllHolder->SetIsWork(false);
  Engine::Ptr<OutputParcelStorage> self = this;
  TruckRoads::DriveIn(*truck, pathCreator.get(), enterNode.get(), [self, truck] {
    // The truck may have been handed over during the drive, so its arrival counts here only if it
    // is still the current one.
    if (self && truck && self->currentControllTrack == truck) self->Track_OnArrived();
  });
  if (progressBarCounter) progressBarCounter->SetIcon(kind->trackIcon);
}

void OutputParcelStorage::Track_OnArrived() {
  OutputParcelTrack* truck = currentControllTrack.get();
  if (!truck || !controllHolder) return;
  PublishJobs();
  if (progressBarCounter) progressBarCounter->Show(0, controllHolder->SlotsCount());
  truck->OpenDoor();
  truck->ParkingOut();
  if (auto* area = AreaOf(itemsProvider)) area->Show();
  // The handlers are attached before the cargo starts to work, so the first parcel taken in is
  // already counted.
  SubscribeCargo();
  controllHolder->SetIsWork(true);
  OnTrackArrived.Invoke();
  OnTrackMoveEnd.Invoke(currentTrackSettings ? currentTrackSettings->partID : std::string());
}

void OutputParcelStorage::RefreshCounter(bool withShake) {
  if (progressBarCounter && controllHolder)
    progressBarCounter->SetCounterText(carFillProggress, controllHolder->SlotsCount(), withShake);
}

// Closes the intake but keeps the truck and the cargo handlers, so parcels already on their way
// can still land and be paid.
void OutputParcelStorage::StopAccepting() {
  if (controllHolder) controllHolder->SetIsWork(false);
  if (auto* area = AreaOf(itemsProvider)) area->Hide();
}

void OutputParcelStorage::SubscribeCargo() {
  // Dropping the previous subscription first keeps each handler attached once, even when this is
  // called twice in a row.
  UnsubscribeCargo();
  subscribedCargo_ = controllHolder;
  if (!subscribedCargo_) return;
  subscribedCargo_->OnItemAdded.Add(this, &OutputParcelStorage::Cargo_OnItemAdded);
  subscribedCargo_->OnItemAvailable.Add(this, &OutputParcelStorage::Cargo_OnItemAvailable);
}

// Works on the remembered holder and not on controllHolder, which may have changed since. A
// repeated call finds nothing to remove.
void OutputParcelStorage::UnsubscribeCargo() {
  if (subscribedCargo_) {
    subscribedCargo_->OnItemAdded.Remove(this, &OutputParcelStorage::Cargo_OnItemAdded);
    subscribedCargo_->OnItemAvailable.Remove(this, &OutputParcelStorage::Cargo_OnItemAvailable);
  }
  subscribedCargo_.reset();
}

// ---- Loading --------------------------------------------------------------------------------------

void OutputParcelStorage::Cargo_OnItemAdded(ItemHolderBase* /*holder*/, Item* item) {
  const ParcelCostSettingsPart* cost = item ? CostOf(item->Type()) : nullptr;
  if (!cost || !controllHolder) return;
  // The first character in the area is taken as the loader. With nobody inside, the previous
  // loader stays and keeps setting the multiplier.
  if (auto* area = AreaOf(itemsProvider); area && area->IsCharactersInside())
    lastInteractedObject = area->CharactersInside().front();
  const int slots = controllHolder->SlotsCount();
  // One parcel may be worth more than one step. With 6 slots, a fill of 5 and a parcel worth 2,
  // the sum 7 is cut to 6 and the truck is full.
  carFillProggress = std::clamp(carFillProggress + cost->itemProggressValue, 0, slots);
  RefreshCounter(true);
  if (carFillProggress >= slots) StopAccepting();
}

void OutputParcelStorage::Cargo_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  const int index = SlotIndexOf(item);
  if (index >= 0 && index < static_cast<int>(tasksMap.size())) {
    std::vector<ItemsCarrierTask> done;
    // A filled slot ends its jobs for every kind, not just the kind that landed. The list is
    // swapped out first because a listener may call TryGetNeedItem, which can append to the same
    // list during the loop.
    done.swap(tasksMap[static_cast<size_t>(index)]);
    for (const auto& task : done) onInteractionComplete_Item_.Invoke(task);
  }
  const ParcelCostSettingsPart* cost = item ? CostOf(item->Type()) : nullptr;
  if (!cost || !controllHolder) return;
  const Engine::Vector3 from = selfIncomePoint && incomePoint ? incomePoint->position() : item->transform()->position();
  AddIncome(cost->itemCost, from, -1);
  // The fill already includes parcels in flight, so the first priced parcel to land at a full
  // count sends the truck off.
  if (carFillProggress >= controllHolder->SlotsCount()) {
    Leave();
    if (progressBarCounter) progressBarCounter->Hide(true);
  }
}

void OutputParcelStorage::AddIncome(uint64_t amount, const Engine::Vector3& startPosition, int billCount) {
  if (!incomeHolder) return;
  float multiplier = 1.0f;
  // Without a loader, or with one that has no such stat, the multiplier stays 1 and the plain
  // amount is paid.
  auto* owner = dynamic_cast<Core::Characters::IStatsOwner*>(lastInteractedObject.get());
  Core::Characters::IIncomeMultiplierStatValue* stat = nullptr;
  if (owner && owner->TryGetStats(stat)) multiplier = stat->IncomeMultiplier();
  const float paid = static_cast<float>(amount) * multiplier;
  // Fractions are dropped: 10 at a multiplier of 1.25 gives 12.5 and pays 12.
  incomeHolder->AddIncome(Engine::Numeric::TruncateToUInt64(paid), startPosition, billCount);
}

// ---- Carry jobs -----------------------------------------------------------------------------------

void OutputParcelStorage::ForEachSlotJob(
    const std::function<void(std::vector<ItemsCarrierTask>& recorded, const ItemsCarrierTask& task)>& visit) {
  const auto& slots = controllHolder->Slots();
  for (size_t i = 0; i < slots.size() && i < tasksMap.size(); ++i) {
    if (!slots[i] || !slots[i]->IsEmpty()) continue;
    for (ItemType kind : controllHolder->InputItemsFilter()) {
      if (IsWanted(kind)) visit(tasksMap[i], ItemsCarrierTask(this, controllHolder, kind));
    }
  }
}

bool OutputParcelStorage::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!currentControllTrack || !controllHolder || !isActiveAndEnabled()) return false;
  ForEachSlotJob([&tasks](std::vector<ItemsCarrierTask>& recorded, const ItemsCarrierTask& task) {
    tasks.push_back(task);
    // Jobs handed out on request are recorded too, so they are announced as complete later and
    // PublishJobs does not announce them a second time.
    if (std::find(recorded.begin(), recorded.end(), task) == recorded.end()) recorded.push_back(task);
  });
  return !tasks.empty();
}

void OutputParcelStorage::PublishJobs() {
  ForEachSlotJob([this](std::vector<ItemsCarrierTask>& recorded, const ItemsCarrierTask& task) {
    if (std::find(recorded.begin(), recorded.end(), task) != recorded.end()) return;
    // Recorded before the event, so a listener that asks for jobs in response finds this one
    // already in the list.
    recorded.push_back(task);
    onInteractionNeed_Item_.Invoke(task);
  });
}

// Empties each slot's list before telling the listeners, as in Cargo_OnItemAvailable, and keeps
// one list per slot.
void OutputParcelStorage::WithdrawAllJobs() {
  for (auto& recorded : tasksMap) {
    std::vector<ItemsCarrierTask> done;
    done.swap(recorded);
    for (const auto& task : done) onInteractionComplete_Item_.Invoke(task);
  }
}

// ---- Leaving --------------------------------------------------------------------------------------

void OutputParcelStorage::LeaveCarManual() {
  // A second Leave would schedule a second DriveAway and with it a second bonus. The flag stays
  // set through the pause after the drive, until the next truck has been called.
  if (isLeaving) return;
  Leave();
  if (progressBarCounter) progressBarCounter->Hide(true);
  if (auto* area = AreaOf(itemsProvider)) area->Hide();
}

void OutputParcelStorage::Leave() {
  OutputParcelTrack* truck = currentControllTrack.get();
  if (!truck) return;
  // From here on parcels still flying into the truck land unpaid and add no fill.
  UnsubscribeCargo();
  isLeaving = true;
  OnLeaveStarted.Invoke();
  truck->CloseDoor();
  Engine::Ptr<OutputParcelStorage> self = this;
  // Tied to this component: an unloaded location pays no bonus.
  Engine::Tweening::DOVirtual::DelayedCall(cartLeaveDelay, [self] {
    if (self) self->DriveAway();
  }).SetLink(*this);
  WithdrawAllJobs();
}

// Runs cartLeaveDelay seconds after Leave and looks the truck up afresh, because ClearTrack may
// have released it meanwhile.
void OutputParcelStorage::DriveAway() {
  Engine::Ptr<OutputParcelTrack> truck = currentControllTrack;
  if (!truck) {
    // Handed to another point while closing: nothing drives off from here.
    isLeaving = false;
    OnLeaveFinished.Invoke();
    return;
  }
  truck->TruckOut();
  const Engine::Vector3 from = selfFullIncomePoint && fullIncomePoint ? fullIncomePoint->position() : transform()->position();
  // A pile with 5 bills per payment shows 15 for the bonus. Without a pile the count does not
  // matter, as AddIncome returns at once.
  const int bills = incomeHolder ? incomeHolder->BillCountPerInteraction() * kFullTruckBillFactor : -1;
  AddIncome(currentTrackSettings ? currentTrackSettings->onFillTrackIncome : 0, from, bills);
  // Forgotten only after the bonus, which still uses this character's multiplier; the next truck
  // starts without a loader.
  lastInteractedObject.reset();
  Engine::Ptr<OutputParcelStorage> self = this;
  TruckRoads::DriveOut(*truck, pathCreator.get(), exitNode.get(), [self, truck] {
    if (self && truck && self->currentControllTrack == truck) self->Track_OnRoadEnd();
  });
}

void OutputParcelStorage::Track_OnRoadEnd() {
  // A local handle and the timeout are taken first, because the fields they come from are reset
  // before the truck is despawned and the pause begins.
  Engine::Ptr<OutputParcelTrack> truck = currentControllTrack;
  const float timeout = currentTrackSettings ? currentTrackSettings->onSpawnNextCarTimeout : 0.0f;
  if (ItemHolderBase* cargo = controllHolder.get()) {
    // The cargo is emptied before the truck returns to the pool, so its next trip starts without
    // these parcels.
    cargo->RemoveAll();
    // The pooled truck must not keep this point's transfer area for its next trip.
    if (auto* holder = dynamic_cast<Core::InteractableItems::ItemHolder*>(cargo); holder && itemsProvider)
      holder->RemoveProvider(itemsProvider.get());
  }
  currentControllTrack.reset();
  currentTrackSettings.reset();
  controllHolder.reset();
  tasksMap.clear();
  carFillProggress = 0;
  if (truck) truck->Despawn();
  Engine::Ptr<OutputParcelStorage> self = this;
  // Tied to this component: an unloaded location calls no next truck.
  Engine::Tweening::DOVirtual::DelayedCall(timeout, [self] {
    if (!self) return;
    // The next truck is called before OnLeaveFinished, so a listener may already find it through
    // TryGetTrack. With manualSpawn the point stays empty until someone calls or hands over a
    // truck.
    if (!self->manualSpawn) self->TryToSpawnCar();
    self->isLeaving = false;
    self->OnLeaveFinished.Invoke();
  }).SetLink(*this);
}

// ---- Handing a truck over ---------------------------------------------------------------------------

bool OutputParcelStorage::TryGetTrack(Engine::Ptr<OutputParcelTrack>& track) const {
  track = currentControllTrack;
  return static_cast<bool>(track);
}

// On false the output keeps what the caller had in it.
bool OutputParcelStorage::TryGetTrackSettings(ParcelTrackIncomeSettingsPart& settings) const {
  if (!currentControllTrack || !currentTrackSettings) return false;
  settings = *currentTrackSettings;
  return true;
}

void OutputParcelStorage::ClearTrack(int& fill) {
  fill = 0;
  OutputParcelTrack* truck = currentControllTrack.get();
  if (!truck) return;
  // Stops the drive before the truck is released, so it stays where it is for the point that takes
  // it over.
  truck->StopMoveByPath();
  if (controllHolder) {
    controllHolder->SetIsWork(false);
    if (auto* holder = dynamic_cast<Core::InteractableItems::ItemHolder*>(controllHolder.get()); holder && itemsProvider)
      holder->RemoveProvider(itemsProvider.get());
  }
  if (auto* area = AreaOf(itemsProvider)) area->HideImmediately();
  if (progressBarCounter) progressBarCounter->HideImmediately();
  UnsubscribeCargo();
  currentControllTrack.reset();
  currentTrackSettings.reset();
  controllHolder.reset();
  // Read before the reset below; the receiving point passes this number to SetCartImmediately.
  fill = carFillProggress;
  carFillProggress = 0;
  if (incomeHolder) incomeHolder->Clear();
}

bool OutputParcelStorage::SetCartImmediately(OutputParcelTrack* track, const ParcelTrackIncomeSettingsPart& settings,
                                             int fill) {
  if (currentControllTrack || !track || !track->ItemHolder()) return false;
  BindTrack(track, settings);
  TruckRoads::PlaceAtDock(*track, pathCreator.get(), enterNode.get());
  // Runs the normal arrival without a drive. It shows the counter at 0 and opens the intake, so
  // the carried fill, the icon and a possible StopAccepting have to come after it.
  Track_OnArrived();
  const int slots = controllHolder->SlotsCount();
  carFillProggress = std::clamp(fill, 0, slots);
  if (progressBarCounter) progressBarCounter->SetIcon(settings.trackIcon);
  RefreshCounter(false);
  if (carFillProggress >= slots) StopAccepting();
  return true;
}

// This and the three methods below do nothing while no truck is bound, so a scene event may fire
// at an empty dock.
void OutputParcelStorage::OpenDoor() {
  if (currentControllTrack) currentControllTrack->OpenDoor();
}
void OutputParcelStorage::CloseDoor() {
  if (currentControllTrack) currentControllTrack->CloseDoor();
}
void OutputParcelStorage::ParkingOut() {
  if (currentControllTrack) currentControllTrack->ParkingOut();
}
void OutputParcelStorage::TruckOut() {
  if (currentControllTrack) currentControllTrack->TruckOut();
}

}  // namespace Core::Locations::PO_PostOffice
