#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void InteractionBehaviorBase::Init() {
  // The nearest place on this object or above it; none for a machine's steps.
  workInteractablePlace = nullptr;
  for (Engine::Transform* t = transform(); t; t = t->parent()) {
    if (auto place = t->gameObject()->GetComponent<InteractablePlace>()) {
      workInteractablePlace = place;
      return;
    }
  }
}

void InteractionBehaviorBase::DoNeedInteraction() {
  isComplete = false;
  interactionActive = true;
  OnStartInteraction.Invoke(this);
}

void InteractionBehaviorBase::DoCompleteInteraction() {}

void InteractionBehaviorBase::StartInteraction() { interactionProceed = true; }

void InteractionBehaviorBase::StopInteraction() { interactionProceed = false; }

void InteractionBehaviorBase::CompleteInteraction() {
  interactionActive = false;
  interactionProceed = false;
  isComplete = true;
  OnCompleteInteraction.Invoke(this);
}

void InteractionBehaviorBase::QuiteCompleteInteraction() {
  interactionActive = false;
  interactionProceed = false;
  isComplete = true;
}

void InteractionBehaviorBase::CompleteImmediately() { CompleteInteraction(); }

void InteractionBehaviorBase::SetContext(const InteractionBehaviorContext& newContext) {
  // An empty context keeps the last character this step received.
  if (newContext.workActor) context.workActor = newContext.workActor;
}

}  // namespace Core::Interactable::InteractionBehavior
