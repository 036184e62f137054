#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

Engine::Transform* CarBatteryRemoveState::AssistantPoint() const {
  auto* holder = ItemsHolder();
  if (!holder) return nullptr;
  auto areas = holder->InteractableAreas();
  return areas.empty() || !areas.front() ? nullptr : areas.front()->transform();
}

void CarBatteryRemoveState::Setup(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->SetMesh(meshData.get());
  else LogMissingPart(car, "battery");
  ListenToDespawn(car);
}

bool CarBatteryRemoveState::PlaceAt(Car* car) {
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  CarPart* battery = PartOf(car, ::ItemType::Battery);
  auto* holder = ItemsHolder();
  if (!engine || !battery || !holder) {
    LogMissingPart(car, engine ? "battery" : "engine");
    return false;
  }
  PlaceHolder(*holder, Ground(engine->transform()->position()) + interactableAreaOffset, battery->transform()->position());
  return true;
}

void CarBatteryRemoveState::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  if (!item || !currentCar) return;
  CompleteLastTask();
  if (CarPart* battery = PartOf(currentCar.get(), ::ItemType::Battery)) battery->gameObject()->SetActive(false);
  item->gameObject()->SetActive(true);
  SetLastInteractedObject(item->LastItemOwner());
  ExitState(currentCar.get());
}

void CarBatteryRemoveState::Car_OnDespawn(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->ResetMesh();
  else LogMissingPart(car, "battery");
  currentCar = nullptr;
}
