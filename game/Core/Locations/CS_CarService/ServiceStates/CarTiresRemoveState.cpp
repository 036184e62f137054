#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresRemoveState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

using ::Core::InteractableItems::IChangableMeshBehavior;

Engine::Transform* CarTiresRemoveState::AssistantPoint() const {
  return trashCan ? trashCan->assistantPoint.get() : nullptr;
}

CarTiresRemoveState::ItemHolderBase* CarTiresRemoveState::TrashHolder() const {
  return trashCan ? trashCan->itemsHolder.get() : nullptr;
}

void CarTiresRemoveState::Start() {
  allTrashCans = Engine::FindObjectsOfType<::Core::Interactable::TrashCan>(true);
  for (const auto& can : allTrashCans) {
    if (can) can->OnItemDestroyed.Add(this, &CarTiresRemoveState::TrashCan_ItemDestroyed);
  }
  CarTiresState::Start();
}

void CarTiresRemoveState::OnDestroy() {
  CarTiresState::OnDestroy();
  for (const auto& can : allTrashCans) {
    if (can) can->OnItemDestroyed.Remove(this, &CarTiresRemoveState::TrashCan_ItemDestroyed);
  }
  StopListeningToHolders();
}

void CarTiresRemoveState::Setup(Car* car) {
  ListenToDespawn(car);
  auto wheels = PartsOf(car, ::ItemType::Wheel);
  if (wheels.empty()) LogMissingPart(car, "wheels");
  for (CarPart* wheel : wheels) wheel->SetMesh(meshData.get());
  interactionsCount = 0;
}

void CarTiresRemoveState::EnterState(Car* car) {
  currentCar = car;
  const auto wheels = BeginEntry(car);
  if (wheels.empty()) return;
  for (size_t i = 0; i < wheels.size(); ++i) {
    CarPart* wheel = wheels[i];
    ItemHolder* holder = PlaceWheel(i, wheel, [&](ItemHolder&) {
      auto tyre = itemsSpawners[i]->SpawnItem(itemData.get(), false);
      if (!tyre) return;
      tyre->gameObject()->SetActive(false);
      Engine::Ptr<IChangableMeshBehavior> look;
      if (tyre->TryGetInteractableItemsBehavior(look) && look && look->Mesh()) {
        CopyRoll(*wheel->transform(), *look->Mesh()->transform());
      }
    });
    if (!holder) continue;
    holder->OnItemRemoved.Add(this, &CarTiresRemoveState::ItemHolder_OnItemRemoved);
    listenedHolders_.push_back(holder);
    PublishTask(TrashHolder(), Kind());
  }
  ShowCounter();
  onStateStart.Invoke(this, car);
}

void CarTiresRemoveState::ItemHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) {
  CarPart* wheel = WheelOf(holder);
  if (!wheel || !item) return;
  if (!removeSounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(removeSounds).get(), wheel->transform());
  }
  item->gameObject()->SetActive(true);
  wheel->gameObject()->SetActive(false);
  holder->SetItemsFilter(::ItemType::None);
  removedItems.push_back(item);
  if (auto* itemHolder = dynamic_cast<ItemHolder*>(holder)) itemHolder->HideInteractableAreas(false);
  CountWheel();
  SetLastInteractedObject(item->LastItemOwner());
  if (interactionsCount == static_cast<int>(itemHoldersMap.size())) ExitState(currentCar.get());
}

void CarTiresRemoveState::TrashCan_ItemDestroyed(Item* item) {
  auto it = std::find(removedItems.begin(), removedItems.end(), Engine::Ptr<Item>(item));
  if (!item || it == removedItems.end()) return;
  removedItems.erase(it);
  CompleteLastTask();
}

void CarTiresRemoveState::StopListeningToHolders() {
  for (const auto& holder : listenedHolders_) {
    if (holder) holder->OnItemRemoved.Remove(this, &CarTiresRemoveState::ItemHolder_OnItemRemoved);
  }
  listenedHolders_.clear();
}

void CarTiresRemoveState::ExitState(Car* car) {
  HideAreaAndCounter();
  StopListeningToHolders();
  CompleteAfterDelay(car);
}

void CarTiresRemoveState::Car_OnDespawn(Car* car) {
  auto wheels = PartsOf(car, ::ItemType::Wheel);
  if (wheels.empty()) LogMissingPart(car, "wheels");
  for (CarPart* wheel : wheels) wheel->ResetMesh();
}

}  // namespace Core::CarService
