#include "game/Core/Locations/BS_BeautySalon/SolariumOpenDoor_InteractionBehavior.h"

#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"

namespace Core::Interactable::InteractionBehavior {

void SolariumOpenDoor_InteractionBehavior::TurnDoor(BS_Solarium& target) { target.OpenDoor(); }

}  // namespace Core::Interactable::InteractionBehavior
