/*
 * Finds the bar a step works on by going from its place to the current actor and that actor's item
 * helper. A missing link gives null, so callers check the result before use.
 */
#include "game/Core/Interactable/InteractionBehavior/ProgressBarGetter.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

Core::UI::ProgressBar* GetProgressBar(ProgressBarGetter getter, Core::UI::ProgressBar* own,
                                      const InteractionBehaviorBase& step) {
  // The own bar is returned as it is, null included.
  if (getter == ProgressBarGetter::Scene) return own;
  InteractablePlace* place = step.WorkInteractablePlace();
  Core::Characters::Actors::Actor* actor = place ? place->CurrentActor() : nullptr;
  auto helper = actor ? actor->GetComponent<Core::Characters::Actors::Helpers::ItemActorHelper>() : nullptr;
  return helper ? helper->ProgressBar() : nullptr;
}

}  // namespace Core::Interactable::InteractionBehavior
