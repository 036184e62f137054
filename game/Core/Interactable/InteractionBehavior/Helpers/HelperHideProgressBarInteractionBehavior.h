#pragma once
// Hides a progress bar when its step starts or completes: at once, or animated with its fill reset.
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/ProgressBarGetter.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable::InteractionBehavior {

class HelperHideProgressBarInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  bool hideImmediately = false;
  ProgressBarGetter getProgressBarFrom = ProgressBarGetter::Scene;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;
};

}  // namespace Core::Interactable::InteractionBehavior
