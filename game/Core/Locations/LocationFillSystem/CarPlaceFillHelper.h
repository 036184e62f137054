#pragma once
// A car-service bay that the location fill puts a car straight into, as if it had driven in.
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/Locations/LocationFillSystem/PlaceFillHelper.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::LocationFillSystem {

class CarPlaceFillHelper : public PlaceFillHelper<::Core::CarService::CarPlaceBase, ::Core::TrafficSystem::Car> {
 public:
  // Where along the bay's entry path the car is put, 0 its start and 1 its end.
  float normalizedSpawnDistance = 1.0f;

  // The bay is in use and its slot is empty.
  bool IsCanFill() const override;
  // Parks the car on the entry path and tells the slot it has arrived; a bay taken meanwhile
  // despawns the car (and its driver) rather than overwrite its slot.
  void Fill(::Core::TrafficSystem::Car* car) override;
};

}  // namespace Core::LocationFillSystem
