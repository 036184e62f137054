/*
 * Hands the first character found in the area to the place, then completes on a timer whether or
 * not anyone was there.
 */
#include "game/Core/Interactable/InteractionBehavior/SetLastInteractedCharacter_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void SetLastInteractedCharacter_InteractionBehavior::OnValidate() {
  if (!workPlace) workPlace = gameObject()->GetComponentInParent<ChainedInteractablePlace>(true);
}

void SetLastInteractedCharacter_InteractionBehavior::DoNeedInteraction() {
  StartInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  // The check for characters inside must come before front(), which is undefined on an empty list;
  // an empty area leaves the place's last character unchanged.
  if (workPlace && getCharacterArea && getCharacterArea->IsCharactersInside())
    workPlace->SetLastInteractableObject(getCharacterArea->CharactersInside().front().get());
  StepDelays::CompleteAfter(this, 0.1f, StepDelays::Clock::Game);
}

}  // namespace Core::Interactable::InteractionBehavior
