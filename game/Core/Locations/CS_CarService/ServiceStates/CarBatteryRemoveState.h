#pragma once
// Battery removal: the old battery waits, hidden, in a holder at the car's battery; whoever takes
// it out (the player, or an assistant through a carry task with no target) hides the car's battery
// and carries the item away; the state completes a delay later.
#include <memory>

#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"
#include "game/Core/Skins/MeshData.h"

class CarBatteryRemoveState : public ::Core::CarService::CarPartRemovalState<::Core::CarService::CarPartTaskState> {
 public:
  // The old battery's look, on the car before it drives in.
  std::shared_ptr<MeshData> meshData;

  void Setup(Car* car) override;
  // Where the holder's first area is; none without one.
  Engine::Transform* AssistantPoint() const override;

 protected:
  void Car_OnDespawn(Car* car) override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
};
