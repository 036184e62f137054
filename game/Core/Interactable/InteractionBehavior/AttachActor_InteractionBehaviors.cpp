/*
 * Attaching and detaching share one remembered parent: the attach step records the customer's
 * parent in source and moves the customer to its socket, and the detach step takes that parent
 * back through Release. Both complete inside their start, even when the place has no customer.
 */
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/AttachActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/DetachActor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

namespace {
::Core::Characters::Actors::Actor* ServedActor(const InteractionBehaviorBase& step) {
  return step.WorkInteractablePlace() ? step.WorkInteractablePlace()->CurrentActor() : nullptr;
}
}  // namespace

void AttachActor_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (auto* actor = ServedActor(*this)) {
    // Must be read before SetParent, or the socket itself would be remembered as the earlier
    // parent.
    source = actor->transform()->parent();
    actor->transform()->SetParent(socket.get(), worldPositionStays);
  }
  CompleteInteraction();
}

Engine::Transform* AttachActor_InteractionBehavior::Release() {
  Engine::Transform* previous = source.get();
  source = {};
  return previous;
}

void DetachActor_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Released in Manual mode too, so the memory is cleared even though the socket then replaces the
  // parent.
  Engine::Transform* parent = attachBehavior ? attachBehavior->Release() : nullptr;
  if (detachMode == DetachMode::Manual) parent = socket.get();
  if (auto* actor = ServedActor(*this)) actor->transform()->SetParent(parent, worldPositionStays);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
