#pragma once
// Shows a progress bar when its step starts or completes.
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/ProgressBarGetter.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable::InteractionBehavior {

class HelperShowProgressBarInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  ProgressBarGetter getProgressBarFrom = ProgressBarGetter::Scene;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;
};

// The authored bar, or the one of the served customer's item-actor helper.
::Core::UI::ProgressBar* TakeProgressBar(ProgressBarGetter from, ::Core::UI::ProgressBar* authored,
                                         ::Core::Characters::Actors::Actor* actor);

}  // namespace Core::Interactable::InteractionBehavior
