#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

void CarBatteryAddState::Setup(Car* car) { ListenToDespawn(car); }

bool CarBatteryAddState::PlaceAt(Car* car) {
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  CarPart* battery = PartOf(car, ::ItemType::Battery);
  if (!engine || !battery || !itemsHolder) {
    LogMissingPart(car, engine ? "battery" : "engine");
    return false;
  }
  itemsHolder->gameObject()->SetActive(true);
  PlaceHolder(*itemsHolder, Ground(engine->transform()->position()) + interactableAreaOffset,
              battery->transform()->position());
  return true;
}

// The transfer has begun: one battery is enough.
void CarBatteryAddState::ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) {
  CompleteLastTask();
  itemsHolder->SetItemsFilter(::ItemType::None);
  itemsHolder->HideInteractableAreas(false);
}

void CarBatteryAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  if (CarPart* battery = PartOf(currentCar.get(), ::ItemType::Battery)) {
    battery->SetMesh(meshData.get());
    battery->gameObject()->SetActive(true);
  }
  DespawnItem(holder, item, false);
  ExitState(currentCar.get());
}

void CarBatteryAddState::Car_OnDespawn(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->ResetMesh();
  else LogMissingPart(car, "battery");
}
