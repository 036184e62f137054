#pragma once
// Engine delivery: the new engine lands in the engine's place and rides away on the car; it goes
// back to its pool, and the car's own engine part shows again, when the car returns to its pool.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService {

class CarEngineAddState : public CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  // The slot's shift from the engine part, in its parent's axes.
  Engine::Vector3 slotOffset{0.2f, 0.0f, -0.3f};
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
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }
};

}  // namespace Core::CarService
