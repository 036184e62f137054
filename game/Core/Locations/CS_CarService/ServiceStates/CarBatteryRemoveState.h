#pragma once
// Battery removal: the old battery waits, hidden, in a holder at the car's battery; whoever takes
// it out (the player, or an assistant through a carry task with no target) hides the car's battery
// and carries the item away; the state completes a delay later.
#include <memory>

#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"
#include "game/Core/Skins/MeshData.h"

namespace Core::UI {
class ProgressBar;
}

class CarBatteryRemoveState : public ::Core::CarService::CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemsSpawner;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  // The old battery's look, on the car before it drives in.
  std::shared_ptr<MeshData> meshData;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};

  ::Core::InteractableItems::ItemHolder* ItemsHolder() const;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  // Where the holder's first area is; none without one.
  Engine::Transform* AssistantPoint() const override;

 protected:
  void Start() override;
  void OnDestroy() override;
  void Car_OnDespawn(Car* car) override;

 private:
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }

  Engine::Ptr<::Core::InteractableItems::ItemHolder> subscribedHolder_;
};
