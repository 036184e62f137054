#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace Core::CarService {

void CarSpoilerAddState::Setup(Car* car) {
  ListenToDespawn(car);
  if (auto* assembly = car ? car->Assembly() : nullptr) assembly->ApplyTuning(false);
}

bool CarSpoilerAddState::PlaceAt(Car* car) {
  CarPart* spoiler = PartOf(car, ::ItemType::Spoiler);
  if (!spoiler || !itemsHolder) {
    LogMissingPart(car, "spoiler");
    return false;
  }
  PlaceHolder(*itemsHolder, Ground(spoiler->transform()->position()) + interactableAreaOffset,
              spoiler->transform()->position());
  return true;
}

void CarSpoilerAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  if (CarPart* spoiler = PartOf(currentCar.get(), ::ItemType::Spoiler)) spoiler->gameObject()->SetActive(true);
  else LogMissingPart(currentCar.get(), "spoiler");
  DespawnItem(holder, item, false);
  ExitState(currentCar.get());
}

void CarSpoilerAddState::LeaveHolder(Car* /*car*/) {
  if (itemsHolder) itemsHolder->HideInteractableAreas(false);
}

void CarSpoilerAddState::Car_OnDespawn(Car* /*car*/) { currentCar = nullptr; }

}  // namespace Core::CarService
