#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace Core::CarService {

void CarTuningPartAddState::Awake() {
  CarPartDeliveryState::Awake();
  if (itemsHolder) authoredHolderPosition_ = itemsHolder->transform()->position();
}

void CarTuningPartAddState::Start() {
  CarPartDeliveryState::Start();
  if (progressBar && itemData) progressBar->SetIcon(itemData->icon);
}

void CarTuningPartAddState::Setup(Car* car) { currentCar = car; }

bool CarTuningPartAddState::PlaceAt(Car* car) {
  CarPart* part = PartOf(car, Kind());
  if (!part || !itemsHolder) {
    LogMissingPart(car, ToString(Kind()));
    return false;
  }
  const Engine::Vector3 at = part->transform()->position();
  // From the authored spot each time, so the holder does not creep car after car.
  PlaceHolder(*itemsHolder, Engine::Vector3(at.x, authoredHolderPosition_.y, authoredHolderPosition_.z) + interactableAreaOffset,
              at);
  return true;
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

}  // namespace Core::CarService
