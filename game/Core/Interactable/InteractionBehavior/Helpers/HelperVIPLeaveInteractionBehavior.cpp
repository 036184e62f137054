#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperVIPLeaveInteractionBehavior.h"

#include "engine/core/Random.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/InvalidOperationException.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void HelperVIPLeaveInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) {
  auto* actor = CurrentActor();
  if (!actor || !actor->GetComponent<::Core::Characters::Actors::VIPActorWrapper>()) return;
  std::vector<Engine::Ptr<InteractablePlace>> places = nextPlaces;
  Engine::Random::Shuffle(places);
  Engine::Ptr<::Core::Interactions::ActorSlot> slot;
  for (const auto& place : places)
    if (place && place->TryGetAvailableSlot(slot)) break;
  if (!slot) return;
  auto* leave = dynamic_cast<ActorLeave_InteractionBehavior*>(interactionBehavior);
  if (!leave) throw InvalidOperationException("ActorLeave_InteractionBehavior didn't find");
  Engine::Ptr<ActorLeave_InteractionBehavior> step(leave);
  leave->SetLeaveAction([step, slot] {
    if (step && step->workPlace && slot) step->workPlace->LeaveActor(slot.get());
  });
}

}  // namespace Core::Interactable::InteractionBehavior
