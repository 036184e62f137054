#pragma once
// Where a salon station sends its finished customer: a VIP visitor of a reserved station to the
// location's exit, anyone else to a free slot of a next place. With no slot the customer keeps the
// station (logged once, when it starts waiting) until a next place announces room.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Interactable::BS_StationExit {

// True when the current customer was sent (or there was none); false while it has to wait.
bool SendOn(ChainedInteractablePlace& station, bool wasWaiting);

}  // namespace Core::Interactable::BS_StationExit
