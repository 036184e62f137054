#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

void CarTuningPartAddState::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBar>(true);
  if (itemsHolder) authoredHolderPosition_ = itemsHolder->transform()->position();
}

void CarTuningPartAddState::Start() {
  if (itemsHolder) {
    itemsHolder->OnItemAvailable.Add(this, &CarTuningPartAddState::ItemsHolder_OnItemAvailable);
    itemsHolder->OnItemAdded.Add(this, &CarTuningPartAddState::ItemsHolder_OnItemAdded);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) {
    if (itemData) progressBar->SetIcon(itemData->icon);
    progressBar->HideImmediately();
  }
}

void CarTuningPartAddState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (!itemsHolder) return;
  itemsHolder->OnItemAvailable.Remove(this, &CarTuningPartAddState::ItemsHolder_OnItemAvailable);
  itemsHolder->OnItemAdded.Remove(this, &CarTuningPartAddState::ItemsHolder_OnItemAdded);
}

void CarTuningPartAddState::Setup(Car* car) { currentCar = car; }

void CarTuningPartAddState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* part = PartOf(car, Kind());
  if (!part || !itemsHolder) {
    LogMissingPart(car, ToString(Kind()));
    ExitState(car);
    return;
  }
  const Engine::Vector3 at = part->transform()->position();
  // From the authored spot each time, so the holder does not creep car after car.
  PlaceHolder(*itemsHolder, Engine::Vector3(at.x, authoredHolderPosition_.y, authoredHolderPosition_.z) + interactableAreaOffset,
              at);
  itemsHolder->ShowInteractableAreas();
  itemsHolder->SetItemsFilter(Kind());
  PublishTask(itemsHolder.get(), Kind());
}

void CarTuningPartAddState::ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) {
  CompleteLastTask();
  itemsHolder->HideInteractableAreas(false);
  itemsHolder->SetItemsFilter(::ItemType::None);
}

void CarTuningPartAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  if (CarPart* part = PartOf(currentCar.get(), Kind())) part->gameObject()->SetActive(true);
  DespawnItem(holder, item, false);
  ExitState(currentCar.get());
}

void CarTuningPartAddState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  CompleteAfterDelay(car);
}

}  // namespace Core::CarService
