/*
 * Runs a replaceable leave action between the step's start and its completion.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void ActorLeave_InteractionBehavior::OnValidate() {
  if (!workPlace) workPlace = gameObject()->GetComponentInParent<InteractablePlace>(true);
}

void ActorLeave_InteractionBehavior::DoNeedInteraction() {
  StartInteraction();
  // Set again on each run, so a replacement from an earlier run does not carry over. It must
  // precede the base start, or it would overwrite what a listener sets there.
  leaveAction = [this] { LeaveActor(); };
  InteractionBehaviorBase::DoNeedInteraction();
  InvokeLeaveAction();
  CompleteInteraction();
}

void ActorLeave_InteractionBehavior::LeaveActor() {
  // A place that keeps its customer leaves the found slot unread.
  if (!workPlace || !workPlace->isSendToNextPlace || !workPlace->CurrentActor()) return;
  if (!useGetter) {
    workPlace->LeaveActor();
    return;
  }
  Engine::Ptr<Interactions::ActorSlot> slot = getter ? getter->NextPlace() : nullptr;
  // The slot is null when the getter is unset or found none.
  workPlace->LeaveActor(slot.get());
}

}  // namespace Core::Interactable::InteractionBehavior
