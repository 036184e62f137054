/*
 * Finishes the chain through the base class, then moves the queue up, provided the spot outlived
 * the base call.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_ParselOutputSpot.h"

#include "game/Core/Interactable/ActorHolder.h"

namespace Core::Locations::CF_ClothingFactory {

void CF_ParselOutputSpot::CompleteInteractionChain() {
  Engine::Ptr<CF_ParselOutputSpot> self = this;
  ChainedInteractablePlace::CompleteInteractionChain();
  if (self && actorsHolder) actorsHolder->MoveQueue();
}

}  // namespace Core::Locations::CF_ClothingFactory
