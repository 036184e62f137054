#pragma once
// Sends a leaving VIP visitor to one of a few other places instead of the place's usual way out:
// the first of them, in random order, that has a free slot.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HelperVIPLeaveInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  std::vector<Engine::Ptr<InteractablePlace>> nextPlaces;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;
};

}  // namespace Core::Interactable::InteractionBehavior
