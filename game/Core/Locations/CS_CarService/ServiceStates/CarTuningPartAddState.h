#pragma once
// Tuning part delivery: a holder level with the car's part of the item's kind takes one part,
// which shows that part on the car; the state completes a delay later.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService {

class CarTuningPartAddState : public CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::ItemData> itemData;
  // Applied once, from where the holder was authored.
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

 private:
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }

  Engine::Vector3 authoredHolderPosition_{0.0f};
};

}  // namespace Core::CarService
