#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

using ::Core::InteractableItems::IChangableMeshBehavior;

void CarTiresAddState::Start() {
  for (const auto& place : needItemPlaces) {
    if (!place) continue;
    place->OnInteractionNeed_Item().Add(this, &CarTiresAddState::NeedItemPlace_OnNeed);
    place->OnInteractionComplete_Item().Add(this, &CarTiresAddState::NeedItemPlace_OnComplete);
  }
  CarTiresState::Start();
}

void CarTiresAddState::OnDestroy() {
  CarTiresState::OnDestroy();
  for (const auto& place : needItemPlaces) {
    if (!place) continue;
    place->OnInteractionNeed_Item().Remove(this, &CarTiresAddState::NeedItemPlace_OnNeed);
    place->OnInteractionComplete_Item().Remove(this, &CarTiresAddState::NeedItemPlace_OnComplete);
  }
  StopListeningToHolders();
}

void CarTiresAddState::NeedItemPlace_OnNeed(ItemsCarrierTask task) {
  itemsCarrierTasks.push_back(task);
  onInteractionNeed_Item_.Invoke(task);
}

void CarTiresAddState::NeedItemPlace_OnComplete(ItemsCarrierTask task) {
  if (auto it = std::find(itemsCarrierTasks.begin(), itemsCarrierTasks.end(), task); it != itemsCarrierTasks.end()) {
    itemsCarrierTasks.erase(it);
  }
  onInteractionComplete_Item_.Invoke(task);
}

void CarTiresAddState::Setup(Car* car) {
  currentCar = car;
  interactionsCount = 0;
}

void CarTiresAddState::EnterState(Car* car) {
  const auto wheels = BeginEntry(car);
  if (wheels.empty()) return;
  for (size_t i = 0; i < wheels.size(); ++i) {
    ItemHolder* holder = PlaceWheel(i, wheels[i]);
    if (!holder) continue;
    holder->OnItemAdded.Add(this, &CarTiresAddState::ItemsHolder_OnItemAdded);
    holder->OnItemAvailable.Add(this, &CarTiresAddState::TireHolder_OnItemAvailable);
    listenedHolders_.push_back(holder);
  }
  for (const auto& place : needItemPlaces) {
    if (place) place->InvokeNeedItemTask();
  }
  ShowCounter();
}

// One tyre per wheel.
void CarTiresAddState::ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* /*item*/) {
  auto* itemHolder = dynamic_cast<ItemHolder*>(holder);
  if (!itemHolder || !WheelOf(holder)) return;
  itemHolder->HideInteractableAreas(false);
  itemHolder->SetItemsFilter(::ItemType::None);
}

void CarTiresAddState::TireHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  CarPart* wheel = WheelOf(holder);
  if (!wheel || !item) return;
  SetLastInteractedObject(item->LastItemOwner());
  CountWheel();
  Engine::Ptr<IChangableMeshBehavior> look;
  if (item->TryGetInteractableItemsBehavior(look) && look && look->Mesh()) {
    CopyRoll(*look->Mesh()->transform(), *wheel->transform());
  }
  // Back to its pool; the holder keeps its record until the exit.
  Engine::Ptr<::Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable) && despawnable) despawnable->Despawn();
  if (!addSounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(addSounds).get(), wheel->transform());
  }
  wheel->SetMesh(meshData.get());
  wheel->gameObject()->SetActive(true);
  if (interactionsCount == static_cast<int>(itemHoldersMap.size())) ExitState(currentCar.get());
}

void CarTiresAddState::StopListeningToHolders() {
  for (const auto& holder : listenedHolders_) {
    if (!holder) continue;
    holder->OnItemAdded.Remove(this, &CarTiresAddState::ItemsHolder_OnItemAdded);
    holder->OnItemAvailable.Remove(this, &CarTiresAddState::TireHolder_OnItemAvailable);
  }
  listenedHolders_.clear();
}

void CarTiresAddState::ExitState(Car* car) {
  HideAreaAndCounter();
  for (const auto& holder : listenedHolders_) {
    if (holder) {
      if (auto last = holder->GetLastItem()) holder->RemoveItem(last.get());
    }
  }
  StopListeningToHolders();
  CompleteAfterDelay(car);
}

}  // namespace Core::CarService
