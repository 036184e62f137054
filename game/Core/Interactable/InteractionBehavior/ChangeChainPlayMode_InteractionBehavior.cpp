/*
 * Finds a candidate of another chain step by its ID, overwrites its play mode and completes in the
 * same call.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeChainPlayMode_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeChainPlayMode_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Chain_InteractionBehavior::RefreshedInteractableChain* target = nullptr;
  if (chainInteractionBehavior) {
    // The first match wins if IDs repeat, as in the chain step's own lookup.
    for (auto& chain : chainInteractionBehavior->possibleChains)
      if (chain.ChainID == chainID) {
        target = &chain;
        break;
      }
  }
  if (target) {
    // Also reaches a candidate being played: switched from Loop to Single, it stops repeating when
    // its current pass ends, even with Infinity set.
    target->Mode = mode;
  } else {
    // A broken scene set-up changes nothing; the owner still goes on.
    Engine::Log::Error("Play mode change " + gameObject()->name() + " finds no chain \"" + chainID + "\".", gameObject());
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
