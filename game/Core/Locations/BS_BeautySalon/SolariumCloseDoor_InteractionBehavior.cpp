#include "game/Core/Locations/BS_BeautySalon/SolariumCloseDoor_InteractionBehavior.h"

#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"

namespace Core::Interactable::InteractionBehavior {

void SolariumCloseDoor_InteractionBehavior::TurnDoor(BS_Solarium& target) { target.CloseDoor(); }

}  // namespace Core::Interactable::InteractionBehavior
