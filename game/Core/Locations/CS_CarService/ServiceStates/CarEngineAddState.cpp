#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

void CarEngineAddState::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBar>(true);
}

void CarEngineAddState::Start() {
  if (itemsHolder) {
    itemsHolder->OnItemAvailable.Add(this, &CarEngineAddState::ItemsHolder_OnItemAvailable);
    itemsHolder->gameObject()->SetActive(false);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->HideImmediately();
}

void CarEngineAddState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (itemsHolder) itemsHolder->OnItemAvailable.Remove(this, &CarEngineAddState::ItemsHolder_OnItemAvailable);
}

void CarEngineAddState::Setup(Car* car) { ListenToDespawn(car); }

void CarEngineAddState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  if (!engine || !itemsHolder) {
    LogMissingPart(car, "engine");
    ExitState(car);
    return;
  }
  itemsHolder->gameObject()->SetActive(true);
  itemsHolder->transform()->SetPosition(Ground(engine->transform()->position()) + interactableAreaOffset);
  if (!itemsHolder->slots.empty() && itemsHolder->slots.front()) {
    Engine::Transform* slot = itemsHolder->slots.front()->transform();
    slot->SetPosition(engine->transform()->position());
    slot->SetLocalPosition(slot->localPosition() + slotOffset);
  }
  itemsHolder->ShowInteractableAreas();
  itemsHolder->SetItemsFilter(Kind());
  PublishTask(itemsHolder.get(), Kind());
}

void CarEngineAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  CompleteLastTask(true);
  ExitState(currentCar.get());
}

void CarEngineAddState::ExitState(Car* car) {
  // The engine stays on the car while it drives away; the holder keeps its record until the
  // car's despawn.
  if (itemsHolder) {
    if (auto engine = itemsHolder->GetLastItem(); engine && car) engine->transform()->SetParent(car->transform(), true);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->Hide(true);
  CompleteAfterDelay(car);
}

void CarEngineAddState::Car_OnDespawn(Car* car) {
  if (!itemsHolder || itemsHolder->IsEmpty() || !currentCar) return;
  DespawnItem(itemsHolder.get(), itemsHolder->GetLastItem().get(), false);
  if (CarPart* engine = PartOf(car, ::ItemType::Engine)) engine->gameObject()->SetActive(true);
  else LogMissingPart(car, "engine");
  currentCar = nullptr;
}

}  // namespace Core::CarService
