#pragma once
// The painting machine: a tuned part keeps its mesh and gets back the finish it had before tuning.
#include "game/Core/Locations/CS_CarService/Machines/CarPartLook_ProduceMachine.h"

namespace Core::CarService {

class CarPainting_ProduceMachine : public CarPartLook_ProduceMachine {
 protected:
  bool ApplyLook(::Core::InteractableItems::IChangableMeshBehavior& output) override;
};

}  // namespace Core::CarService
