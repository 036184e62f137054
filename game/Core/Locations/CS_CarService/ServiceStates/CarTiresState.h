#pragma once
// What the tyre removal and the tyre fitting share: one spawner and holder per wheel, placed at
// the wheel with its area outward on the wheel's side of the car, a counter of wheels done, and
// the car's body seen through while a character stands next to it. A car with more wheels than
// spawners is served on the wheels that have one.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/Core/InteractableItems/IChangableMeshBehavior.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"
#include "game/Core/Skins/MeshData.h"

namespace Core::UI {
class ProgressBarCounter;
}

namespace Core::CarService {

class CarTiresState : public CarPartTaskState {
 public:
  using ItemHolder = ::Core::InteractableItems::ItemHolder;

  Engine::Ptr<::Core::Interactions::InteractableArea> transparencyInteractableArea;
  Engine::Ptr<::Core::UI::ProgressBarCounter> progressBar;
  std::vector<Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner>> itemsSpawners;
  std::shared_ptr<MeshData> meshData;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 tireSlotOffset{0.0f, -0.2f, -0.1f};
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  float fillProgressBarTime = 0.25f;
  int interactionsCount = 0;
  // Each used spawner's holder and its wheel, rebuilt at every entry; its size is the wheel count.
  std::map<ItemHolder*, CarPart*> itemHoldersMap;

  CarTiresState() { delayToCompleteEvent = 1.0f; }

  const std::vector<Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner>>& ItemsSpawners() const {
    return itemsSpawners;
  }

 protected:
  void Start() override;
  void OnDestroy() override;

  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }
  // Shows the see-through area and empties the wheel map; the wheels to serve, or none after the
  // wheels line and the exit when the car has none.
  std::vector<CarPart*> BeginEntry(Car* car);
  // The car's wheels that have a spawner, in the assembly's order; says so when some have none.
  std::vector<CarPart*> UsedWheels(Car* car) const;
  // Steps 1 to 4 for wheel i; `between` runs after the spawner is placed (the removal spawns there).
  ItemHolder* PlaceWheel(size_t i, CarPart* wheel, const std::function<void(ItemHolder&)>& between = {});
  void ShowCounter();
  // One more wheel done: the counter and its fill.
  void CountWheel();
  CarPart* WheelOf(ItemHolderBase* holder) const;
  // The roll angle (Euler Z) copied from one transform to another.
  static void CopyRoll(const Engine::Transform& from, Engine::Transform& to);
  void HideAreaAndCounter();

 private:
  void TransparencyArea_OnEnter(::Core::Characters::IInteractableObject* character);
  void TransparencyArea_OnExit(::Core::Characters::IInteractableObject* character);
  void SetSeeThrough(bool on);
};

}  // namespace Core::CarService
