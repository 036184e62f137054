#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperHideProgressBarInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperShowProgressBarInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

::Core::UI::ProgressBar* TakeProgressBar(ProgressBarGetter from, ::Core::UI::ProgressBar* authored,
                                         ::Core::Characters::Actors::Actor* actor) {
  if (from == ProgressBarGetter::Scene) return authored;
  if (!actor) return nullptr;
  auto helper = actor->GetComponent<::Core::Characters::Actors::Helpers::ItemActorHelper>();
  return helper ? helper->ProgressBar() : nullptr;
}

void HelperShowProgressBarInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) {
  if (auto* bar = TakeProgressBar(getProgressBarFrom, progressBar.get(), CurrentActor())) bar->Show();
}

void HelperHideProgressBarInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) {
  auto* bar = TakeProgressBar(getProgressBarFrom, progressBar.get(), CurrentActor());
  if (!bar) return;
  if (hideImmediately) {
    bar->HideImmediately();
  } else {
    bar->Hide(true);
  }
}

}  // namespace Core::Interactable::InteractionBehavior
