#pragma once
// The trigger on a VIP visitor: the hero touching it opens the VIP offer while it is enabled.
#include "engine/core/Component.h"
#include "game/Core/Interactions/IInteractable.h"

namespace Core::Characters::Actors {

class VIPActorOfferTrigger : public Engine::Behaviour, public ::Core::Interactions::IInteractable {
 public:
  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override { isInteractionEnabled = value; }
  // Only the hero opens the offer; assistants and customers brushing past do nothing.
  void Interact(::Core::Characters::IInteractableObject* interactableObject) override;

 private:
  bool isInteractionEnabled = false;
};

}  // namespace Core::Characters::Actors
