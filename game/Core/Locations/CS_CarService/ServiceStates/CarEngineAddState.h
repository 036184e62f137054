#pragma once
// Engine delivery: the new engine lands in the engine's place and rides away on the car; it goes
// back to its pool, and the car's own engine part shows again, when the car returns to its pool.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"

namespace Core::CarService {

class CarEngineAddState : public CarPartDeliveryState<::Core::UI::ProgressBar, CarPartPointTaskState> {
 public:
  // The slot's shift from the engine part, in its parent's axes.
  Engine::Vector3 slotOffset{0.2f, 0.0f, -0.3f};

  CarEngineAddState() : CarPartDeliveryState(Startup{.listensToAdds = false}) {}

  void Setup(Car* car) override;

 protected:
  void Car_OnDespawn(Car* car) override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void LeaveHolder(Car* car) override;
};

}  // namespace Core::CarService
