#pragma once
// Tuning part removal: the old part waits, hidden, in a holder level with the car's part of the
// item's kind; whoever takes it hides that part and carries away an item that looks exactly like
// it (same mesh, same material).
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService {

class CarTuningPartRemoveState : public CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemsSpawner;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::ItemData> itemData;
  // Applied once, from where the holder was authored.
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  Engine::Ptr<Engine::Transform> assistantPoint;

  ::Core::InteractableItems::ItemHolder* ItemsHolder() const;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }

  Engine::Ptr<::Core::InteractableItems::ItemHolder> subscribedHolder_;
  Engine::Vector3 authoredHolderPosition_{0.0f};
};

}  // namespace Core::CarService
