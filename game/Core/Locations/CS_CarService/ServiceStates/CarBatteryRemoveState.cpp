#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

::Core::InteractableItems::ItemHolder* CarBatteryRemoveState::ItemsHolder() const {
  return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr;
}

Engine::Transform* CarBatteryRemoveState::AssistantPoint() const {
  auto* holder = ItemsHolder();
  if (!holder) return nullptr;
  auto areas = holder->InteractableAreas();
  return areas.empty() || !areas.front() ? nullptr : areas.front()->transform();
}

void CarBatteryRemoveState::Start() {
  subscribedHolder_ = ItemsHolder();
  if (subscribedHolder_) {
    subscribedHolder_->OnItemRemoved.Add(this, &CarBatteryRemoveState::ItemsHolder_OnItemRemoved);
    subscribedHolder_->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->HideImmediately();
}

void CarBatteryRemoveState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (subscribedHolder_) subscribedHolder_->OnItemRemoved.Remove(this, &CarBatteryRemoveState::ItemsHolder_OnItemRemoved);
}

void CarBatteryRemoveState::Setup(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->SetMesh(meshData.get());
  else LogMissingPart(car, "battery");
  ListenToDespawn(car);
}

void CarBatteryRemoveState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  CarPart* battery = PartOf(car, ::ItemType::Battery);
  auto* holder = ItemsHolder();
  if (!engine || !battery || !holder) {
    LogMissingPart(car, engine ? "battery" : "engine");
    ExitState(car);
    return;
  }
  PlaceHolder(*holder, Ground(engine->transform()->position()) + interactableAreaOffset, battery->transform()->position());
  holder->ShowInteractableAreas();
  holder->SetItemsFilter(Kind());
  // The car's own battery is what the player sees until somebody takes the item.
  if (auto item = itemsSpawner->SpawnItem(itemData.get(), false)) item->gameObject()->SetActive(false);
  PublishTask(nullptr, Kind());
}

void CarBatteryRemoveState::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  if (!item || !currentCar) return;
  CompleteLastTask();
  if (CarPart* battery = PartOf(currentCar.get(), ::ItemType::Battery)) battery->gameObject()->SetActive(false);
  item->gameObject()->SetActive(true);
  SetLastInteractedObject(item->LastItemOwner());
  ExitState(currentCar.get());
}

void CarBatteryRemoveState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  if (auto* holder = ItemsHolder()) {
    holder->HideInteractableAreas(false);
    holder->SetItemsFilter(::ItemType::None);
  }
  CompleteAfterDelay(car);
}

void CarBatteryRemoveState::Car_OnDespawn(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->ResetMesh();
  else LogMissingPart(car, "battery");
  currentCar = nullptr;
}
