#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartRemoveState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/InteractableItems/IChangableMeshBehavior.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

::Core::InteractableItems::ItemHolder* CarTuningPartRemoveState::ItemsHolder() const {
  return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr;
}

void CarTuningPartRemoveState::Awake() {
  if (auto* holder = ItemsHolder()) authoredHolderPosition_ = holder->transform()->position();
}

void CarTuningPartRemoveState::Start() {
  subscribedHolder_ = ItemsHolder();
  if (subscribedHolder_) {
    subscribedHolder_->OnItemRemoved.Add(this, &CarTuningPartRemoveState::ItemsHolder_OnItemRemoved);
    subscribedHolder_->HideInteractableAreas(false);
  }
  if (itemData && itemsSpawner) itemsSpawner->SetItemMarkerIcon(itemData->icon);
  if (progressBar) {
    if (itemData) progressBar->SetIcon(itemData->icon);
    progressBar->HideImmediately();
  }
}

void CarTuningPartRemoveState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (subscribedHolder_) {
    subscribedHolder_->OnItemRemoved.Remove(this, &CarTuningPartRemoveState::ItemsHolder_OnItemRemoved);
  }
}

void CarTuningPartRemoveState::Setup(Car* car) { currentCar = car; }

void CarTuningPartRemoveState::EnterState(Car* car) {
  currentCar = car;
  ShowEmptyBar(progressBar.get());
  CarPart* part = PartOf(car, Kind());
  auto* holder = ItemsHolder();
  if (!part || !holder) {
    LogMissingPart(car, ToString(Kind()));
    ExitState(car);
    return;
  }
  const Engine::Vector3 at = part->transform()->position();
  // From the authored spot each time, so the holder does not creep car after car.
  PlaceHolder(*holder, Engine::Vector3(at.x, authoredHolderPosition_.y, authoredHolderPosition_.z) + interactableAreaOffset, at);
  holder->ShowInteractableAreas();
  holder->SetItemsFilter(Kind());
  if (auto item = itemsSpawner->SpawnItem(itemData.get(), false)) item->gameObject()->SetActive(false);
  PublishTask(nullptr, Kind());
}

void CarTuningPartRemoveState::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  if (!item || !currentCar) return;
  Car* car = currentCar.get();
  CompleteLastTask();
  CarPart* part = PartOf(car, Kind());
  if (part) part->gameObject()->SetActive(false);
  Engine::Ptr<::Core::InteractableItems::IChangableMeshBehavior> look;
  if (item->TryGetInteractableItemsBehavior(look) && look) {
    auto* shown = part && part->meshHolder ? part->meshHolder.get() : nullptr;
    if (shown && shown->MeshFilter()) {
      if (auto filter = look->Mesh()) filter->SetMesh(shown->MeshFilter()->sharedMesh);
    }
    if (shown && shown->MeshRenderer()) {
      auto material = shown->MeshRenderer()->sharedMaterial();
      look->SetMaterial(material);
      if (auto renderer = look->MeshRenderer()) renderer->SetSharedMaterial(material);
    }
    item->gameObject()->SetActive(true);
  } else {
    Engine::Log::Info("<color=red>Item " + item->gameObject()->name() + " hasn't IChangableMeshBehavior",
                      item->gameObject());
  }
  SetLastInteractedObject(item->LastItemOwner());
  ExitState(car);
}

void CarTuningPartRemoveState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  if (auto* holder = ItemsHolder()) {
    holder->HideInteractableAreas(false);
    holder->SetItemsFilter(::ItemType::None);
  }
  currentCar = nullptr;
  CompleteAfterDelay(car);
}

}  // namespace Core::CarService
