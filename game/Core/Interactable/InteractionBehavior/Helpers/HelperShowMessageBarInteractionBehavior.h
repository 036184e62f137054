#pragma once
// Shows a message bar, with the text it has, when its step starts or completes.
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

namespace Core::Interactable::InteractionBehavior {

class HelperShowMessageBarInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  Engine::Ptr<::MessageBar> messageBar;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) override {
    if (messageBar) messageBar->Show();
  }
};

}  // namespace Core::Interactable::InteractionBehavior
