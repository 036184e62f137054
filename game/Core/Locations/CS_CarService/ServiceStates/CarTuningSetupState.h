#pragma once
// Switches the car between its stock and its tuned look when it is reserved, so it drives in with
// it, and passes in the very frame the bay reaches it.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::CarService {

class CarTuningSetupState : public CarServiceState {
 public:
  StateEvent onStateStart;
  StateEvent onStateComplete;
  // Shows the stock parts instead.
  bool disableTuning = false;

  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
};

}  // namespace Core::CarService
