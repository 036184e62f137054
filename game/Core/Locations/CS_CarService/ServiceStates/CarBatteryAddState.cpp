#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

void CarBatteryAddState::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBar>(true);
}

void CarBatteryAddState::Start() {
  if (itemsHolder) {
    itemsHolder->OnItemAvailable.Add(this, &CarBatteryAddState::ItemsHolder_OnItemAvailable);
    itemsHolder->OnItemAdded.Add(this, &CarBatteryAddState::ItemsHolder_OnItemAdded);
    itemsHolder->gameObject()->SetActive(false);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->HideImmediately();
}

void CarBatteryAddState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (!itemsHolder) return;
  itemsHolder->OnItemAvailable.Remove(this, &CarBatteryAddState::ItemsHolder_OnItemAvailable);
  itemsHolder->OnItemAdded.Remove(this, &CarBatteryAddState::ItemsHolder_OnItemAdded);
}

void CarBatteryAddState::Setup(Car* car) { ListenToDespawn(car); }

void CarBatteryAddState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  CarPart* battery = PartOf(car, ::ItemType::Battery);
  if (!engine || !battery || !itemsHolder) {
    // Nothing to place the holder at: the bay goes on without this step.
    LogMissingPart(car, engine ? "battery" : "engine");
    ExitState(car);
    return;
  }
  itemsHolder->gameObject()->SetActive(true);
  PlaceHolder(*itemsHolder, Ground(engine->transform()->position()) + interactableAreaOffset,
              battery->transform()->position());
  itemsHolder->ShowInteractableAreas();
  itemsHolder->SetItemsFilter(Kind());
  PublishTask(itemsHolder.get(), Kind());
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

void CarBatteryAddState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  CompleteAfterDelay(car);
}

void CarBatteryAddState::Car_OnDespawn(Car* car) {
  if (CarPart* battery = PartOf(car, ::ItemType::Battery)) battery->ResetMesh();
  else LogMissingPart(car, "battery");
}
