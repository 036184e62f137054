/*
 * Credits the current actor of the place with the income from the equipment's current settings,
 * using the actor's own ActorIncomeHolder, and completes in the same call.
 */
#include "game/Core/Interactable/InteractionBehavior/AddIncomeToActor_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"

namespace Core::Interactable::InteractionBehavior {

void AddIncomeToActor_InteractionBehavior::OnValidate() {
  if (!workPlace) workPlace = gameObject()->GetComponentInParent<InteractablePlace>(true);
}

void AddIncomeToActor_InteractionBehavior::DoNeedInteraction() {
  StartInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  Core::Characters::Actors::Actor* actor = workPlace ? workPlace->CurrentActor() : nullptr;
  auto holder = actor ? actor->GetComponent<Core::Characters::Actors::Helpers::ActorIncomeHolder>() : nullptr;
  const Core::StuffSettings* settings = incomeHolder ? incomeHolder->CurrentSettings() : nullptr;
  // A missing place, actor, holder or settings skips the credit without a message, and the step
  // still completes below.
  if (holder && settings) holder->AddIncome(settings->income);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
