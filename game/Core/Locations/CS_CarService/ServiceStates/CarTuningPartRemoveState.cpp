#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartRemoveState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/InteractableItems/IChangableMeshBehavior.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace Core::CarService {

void CarTuningPartRemoveState::Awake() {
  if (auto* holder = ItemsHolder()) authoredHolderPosition_ = holder->transform()->position();
}

void CarTuningPartRemoveState::Start() {
  CarPartRemovalState::Start();
  if (!itemData) return;
  if (itemsSpawner) itemsSpawner->SetItemMarkerIcon(itemData->icon);
  if (progressBar) progressBar->SetIcon(itemData->icon);
}

void CarTuningPartRemoveState::Setup(Car* car) { currentCar = car; }

bool CarTuningPartRemoveState::PlaceAt(Car* car) {
  CarPart* part = PartOf(car, Kind());
  auto* holder = ItemsHolder();
  if (!part || !holder) {
    LogMissingPart(car, ToString(Kind()));
    return false;
  }
  const Engine::Vector3 at = part->transform()->position();
  // From the authored spot each time, so the holder does not creep car after car.
  PlaceHolder(*holder, Engine::Vector3(at.x, authoredHolderPosition_.y, authoredHolderPosition_.z) + interactableAreaOffset, at);
  return true;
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

void CarTuningPartRemoveState::LeaveHolder(Car* car) {
  CarPartRemovalState::LeaveHolder(car);
  currentCar = nullptr;
}

}  // namespace Core::CarService
