/*
 * Applies one authored state to the listed places in order, skipping unset entries; with an empty
 * list it simply completes.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeReservablePlacesState_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeReservablePlacesState_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  for (const auto& place : places) {
    if (place) place->ChangeReservedPlaceState(state);
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
