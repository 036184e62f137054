/*
 * Lets the base class end the chain before the queue in the actors' holder, if there is one, moves
 * up.
 */
#include "game/Core/Locations/PO_PostOffice/PO_ParselOutputSpot.h"

#include "game/Core/Interactable/ActorHolder.h"

namespace Core::Locations::PO_PostOffice {

void PO_ParselOutputSpot::CompleteInteractionChain() {
  ChainedInteractablePlace::CompleteInteractionChain();
  if (actorsHolder) actorsHolder->MoveQueue();
}

}  // namespace Core::Locations::PO_PostOffice
