/*
 * Searches for a free slot on start and, if there is none, goes on in a routine that tries once a
 * frame. The slot found stays in a field until it is read. Both ways end in the same method, which
 * reserves the slot and completes the step, and which may run only after a successful search.
 */
#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

Engine::Ptr<Interactions::ActorSlot> GetNextPlace_InteractionBehavior::NextPlace() {
  Engine::Ptr<Interactions::ActorSlot> found = nextPlace;
  nextPlace = nullptr;
  return found;
}

bool GetNextPlace_InteractionBehavior::TryFind() {
  Engine::Ptr<Interactions::ActorSlot> slot;
  if (nextPlaceSource == NextPlaceSource::InteractablePlace) {
    if (InteractablePlace* place = WorkInteractablePlace()) place->GetAvailableSlotInNextPlace(slot);
  } else if (nextPlaceInteractionBehavior) {
    nextPlaceInteractionBehavior->GetAvailableSlotInNextPlace(slot);
  }
  // Written after a failed search too, which clears a slot left over from an earlier run.
  nextPlace = slot;
  return static_cast<bool>(slot);
}

void GetNextPlace_InteractionBehavior::Take() {
  // Reserving comes before completion, so whatever completion sets off finds the slot already
  // held.
  if (isReserve) nextPlace->Reserve(nullptr);  // held for the customer sent there later
  CompleteInteraction();
}

void GetNextPlace_InteractionBehavior::DoNeedInteraction() {
  // Ends the search of an earlier start; otherwise two routines could each take a slot and
  // complete the step.
  StopCoroutine(lookAgain_);
  StartInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  if (TryFind()) {
    Take();
    return;
  }
  Engine::Log::Error("Oops...Something went wrong! Next Place is NullReference", gameObject());
  lookAgain_ = StartCoroutine(LookAgain());
}

Engine::Routine GetNextPlace_InteractionBehavior::LookAgain() {
  while (true) {
    co_await Engine::NextFrame{};
    if (!interactionActive) co_return;  // the owner finished the step another way
    if (TryFind()) {
      Take();
      co_return;
    }
  }
}

void GetNextPlace_InteractionBehavior::OnDestroy() {
  StopCoroutine(lookAgain_);
  InteractionBehaviorBase::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
