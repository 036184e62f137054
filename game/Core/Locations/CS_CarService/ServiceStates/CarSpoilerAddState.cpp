#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

void CarSpoilerAddState::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBar>(true);
}

void CarSpoilerAddState::Start() {
  if (itemsHolder) {
    itemsHolder->OnItemAvailable.Add(this, &CarSpoilerAddState::ItemsHolder_OnItemAvailable);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->HideImmediately();
}

void CarSpoilerAddState::OnDestroy() {
  CarPartState::OnDestroy();
  if (itemsHolder) itemsHolder->OnItemAvailable.Remove(this, &CarSpoilerAddState::ItemsHolder_OnItemAvailable);
}

void CarSpoilerAddState::Setup(Car* car) {
  ListenToDespawn(car);
  if (auto* assembly = car ? car->Assembly() : nullptr) assembly->ApplyTuning(false);
}

void CarSpoilerAddState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* spoiler = PartOf(car, ::ItemType::Spoiler);
  if (!spoiler || !itemsHolder) {
    LogMissingPart(car, "spoiler");
    ExitState(car);
    return;
  }
  PlaceHolder(*itemsHolder, Ground(spoiler->transform()->position()) + interactableAreaOffset,
              spoiler->transform()->position());
  itemsHolder->ShowInteractableAreas();
  itemsHolder->SetItemsFilter(itemData ? itemData->Type() : ::ItemType::None);
}

void CarSpoilerAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (!item) return;
  SetLastInteractedObject(item->LastItemOwner());
  if (CarPart* spoiler = PartOf(currentCar.get(), ::ItemType::Spoiler)) spoiler->gameObject()->SetActive(true);
  else LogMissingPart(currentCar.get(), "spoiler");
  DespawnItem(holder, item, false);
  ExitState(currentCar.get());
}

void CarSpoilerAddState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  if (itemsHolder) itemsHolder->HideInteractableAreas(false);
  CompleteAfterDelay(car);
}

void CarSpoilerAddState::Car_OnDespawn(Car* /*car*/) { currentCar = nullptr; }

}  // namespace Core::CarService
