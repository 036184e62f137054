#pragma once
// Spoiler fitting by the player (no assistant is sent): the car arrives without its tuning parts,
// and the spoiler brought to the holder by the car's spoiler shows the car's spoiler part. Built
// on a state without carry tasks, it publishes no need.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"

namespace Core::CarService {

class CarSpoilerAddState : public CarPartDeliveryState<::Core::UI::ProgressBar, CarPartState> {
 public:
  CarSpoilerAddState() : CarPartDeliveryState(Startup{.listensToAdds = false, .deactivatesHolder = false}) {}

  void Setup(Car* car) override;

 protected:
  void Car_OnDespawn(Car* car) override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void LeaveHolder(Car* car) override;
};

}  // namespace Core::CarService
