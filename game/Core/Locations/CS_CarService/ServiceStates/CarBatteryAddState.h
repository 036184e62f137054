#pragma once
// Battery delivery: a holder on the floor by the engine takes one new battery, which lands where
// the car's battery sits and becomes the car's battery; the state completes a delay later.
#include <memory>

#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"
#include "game/Core/Skins/MeshData.h"

namespace Core::UI {
class ProgressBar;
}

class CarBatteryAddState : public ::Core::CarService::CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  // The fitted battery's look.
  std::shared_ptr<MeshData> meshData;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  Engine::Ptr<Engine::Transform> assistantPoint;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Car_OnDespawn(Car* car) override;

 private:
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }
};
