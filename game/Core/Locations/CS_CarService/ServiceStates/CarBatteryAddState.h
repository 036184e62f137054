#pragma once
// Battery delivery: a holder on the floor by the engine takes one new battery, which lands where
// the car's battery sits and becomes the car's battery; the state completes a delay later.
#include <memory>

#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"
#include "game/Core/Skins/MeshData.h"

class CarBatteryAddState
    : public ::Core::CarService::CarPartDeliveryState<::Core::UI::ProgressBar, ::Core::CarService::CarPartPointTaskState> {
 public:
  // The fitted battery's look.
  std::shared_ptr<MeshData> meshData;

  CarBatteryAddState() : CarPartDeliveryState(Startup{}) {}

  void Setup(Car* car) override;

 protected:
  void Car_OnDespawn(Car* car) override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
};
