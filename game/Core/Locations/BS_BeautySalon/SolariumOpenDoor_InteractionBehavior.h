#pragma once
// Opens the solarium's lid; completes 0.1 real seconds later.
#include "game/Core/Locations/BS_BeautySalon/SolariumDoorStepBase.h"

namespace Core::Interactable::InteractionBehavior {

class SolariumOpenDoor_InteractionBehavior : public SolariumDoorStepBase {
 protected:
  void TurnDoor(BS_Solarium& target) override;
  bool CompletesOnRealTime() const override { return true; }
};

}  // namespace Core::Interactable::InteractionBehavior
