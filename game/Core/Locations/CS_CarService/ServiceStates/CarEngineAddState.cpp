#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace Core::CarService {

void CarEngineAddState::Setup(Car* car) { ListenToDespawn(car); }

bool CarEngineAddState::PlaceAt(Car* car) {
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  if (!engine || !itemsHolder) {
    LogMissingPart(car, "engine");
    return false;
  }
  itemsHolder->gameObject()->SetActive(true);
  itemsHolder->transform()->SetPosition(Ground(engine->transform()->position()) + interactableAreaOffset);
  if (!itemsHolder->slots.empty() && itemsHolder->slots.front()) {
    Engine::Transform* slot = itemsHolder->slots.front()->transform();
    slot->SetPosition(engine->transform()->position());
    slot->SetLocalPosition(slot->localPosition() + slotOffset);
  }
  return true;
}

void CarEngineAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  CompleteLastTask(true);
  ExitState(currentCar.get());
}

// The engine stays on the car while it drives away; the holder keeps its record until the car's
// despawn.
void CarEngineAddState::LeaveHolder(Car* car) {
  if (!itemsHolder) return;
  if (auto engine = itemsHolder->GetLastItem(); engine && car) engine->transform()->SetParent(car->transform(), true);
  itemsHolder->HideInteractableAreas(false);
}

void CarEngineAddState::Car_OnDespawn(Car* car) {
  if (!itemsHolder || itemsHolder->IsEmpty() || !currentCar) return;
  DespawnItem(itemsHolder.get(), itemsHolder->GetLastItem().get(), false);
  if (CarPart* engine = PartOf(car, ::ItemType::Engine)) engine->gameObject()->SetActive(true);
  else LogMissingPart(car, "engine");
  currentCar = nullptr;
}

}  // namespace Core::CarService
