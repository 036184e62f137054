#pragma once
// A pump as a fill entry: a car is put straight into its slot, at the end of the pump's road, so
// that the pump serves it as if it had driven in.
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/LocationFillSystem/PlaceFillHelper.h"

namespace Core::TrafficSystem {
class Car;
}

namespace Core::LocationFillSystem {

class GasStationPlaceFillHelper
    : public PlaceFillHelper<::Core::Interactable::GasStation, ::Core::TrafficSystem::Car> {
 public:
  // An active pump whose slot is empty.
  bool IsCanFill() const override;
  // A pump that can no longer take it despawns the car (and its driver) instead.
  void Fill(::Core::TrafficSystem::Car* car) override;
};

}  // namespace Core::LocationFillSystem
