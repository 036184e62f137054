/*
 * Finishes the chain through the base class first, then moves up the queue of the actors' holder,
 * if there is one.
 */
#include "game/Core/Locations/PO_PostOffice/PO_ParselInputSpot.h"

#include "game/Core/Interactable/ActorHolder.h"

namespace Core::Locations::PO_PostOffice {

void PO_ParselInputSpot::CompleteInteractionChain() {
  ChainedInteractablePlace::CompleteInteractionChain();
  if (actorsHolder) actorsHolder->MoveQueue();
}

}  // namespace Core::Locations::PO_PostOffice
