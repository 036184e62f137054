#pragma once
// Closes the solarium's lid; completes 0.1 game seconds later.
#include "game/Core/Locations/BS_BeautySalon/SolariumDoorStepBase.h"

namespace Core::Interactable::InteractionBehavior {

class SolariumCloseDoor_InteractionBehavior : public SolariumDoorStepBase {
 protected:
  void TurnDoor(BS_Solarium& target) override;
  bool CompletesOnRealTime() const override { return false; }
};

}  // namespace Core::Interactable::InteractionBehavior
