#pragma once
// Closes the served car's hood (its sound, then its motion) and completes a delay after the
// motion ends. No worker takes part.
#include "game/Core/Locations/CS_CarService/ServiceStates/HoodMotion.h"

namespace Core::CarService {

class CarHoodCloseState : public CarHoodState {
 public:
  CarHoodCloseState() : CarHoodState(false) {}
};

}  // namespace Core::CarService
