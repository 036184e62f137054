#pragma once
// Hides a message bar when its step starts or completes: at once, or with its animation.
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

namespace Core::Interactable::InteractionBehavior {

class HelperHideMessageBarInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  bool hideImmediately = false;
  Engine::Ptr<::MessageBar> messageBar;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) override {
    if (!messageBar) return;
    if (hideImmediately) {
      messageBar->HideImmediately();
    } else {
      messageBar->Hide();
    }
  }
};

}  // namespace Core::Interactable::InteractionBehavior
