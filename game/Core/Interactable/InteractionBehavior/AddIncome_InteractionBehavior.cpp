/*
 * Pays through one of two routes chosen by incomeSource: the chained place's own AddIncome, or an
 * amount put straight onto an income pile at a point in the scene. Either route can add what the
 * current actor carries, which TakeActorIncome hands over once and clears.
 */
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"

namespace Core::Interactable::InteractionBehavior {

void AddIncome_InteractionBehavior::OnValidate() {
  if (!workPlace) workPlace = gameObject()->GetComponentInParent<ChainedInteractablePlace>(true);
}

void AddIncome_InteractionBehavior::DoNeedInteraction() {
  StartInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  Pay();
  CompleteInteraction();
}

uint64_t AddIncome_InteractionBehavior::TakeActorIncome() {
  if (!useActorIncomeHolder) return 0;
  // The authored place wins; without one, the place the step works for is asked for its actor.
  InteractablePlace* place = workPlace ? workPlace.get() : WorkInteractablePlace();
  Core::Characters::Actors::Actor* actor = place ? place->CurrentActor() : nullptr;
  if (!actor) return 0;
  auto holder = actor->GetComponent<Core::Characters::Actors::Helpers::ActorIncomeHolder>();
  if (!holder) return 0;
  const uint64_t collected = holder->CurrentIncome();
  // Cleared as it is taken, so a later paying step cannot pay the same money again.
  holder->Clear();
  return collected;
}

void AddIncome_InteractionBehavior::Pay() {
  if (incomeSource == IncomeSource::ChainedInteractablePlace) {
    if (!workPlace) return;
    // Without an authored amount the place pays its own, and the customer keeps what it carries.
    if (income == 0) {
      workPlace->AddIncome();
      return;
    }
    // An authored income of 50 and a customer carrying 30 make a single payment of 80.
    workPlace->AddIncome(income + TakeActorIncome());
    return;
  }
  uint64_t amount = income;
  if (useStyles) {
    const Core::StuffSettings* settings = upgradableStuff ? upgradableStuff->CurrentSettings() : nullptr;
    // With useStyles the authored income is ignored: the settings replace it, and missing settings
    // count as 0.
    amount = settings ? settings->income : 0;
  }
  amount += TakeActorIncome();
  if (amount == 0 || !incomeHolder) return;
  const Engine::Vector3 at = spawnPoint ? spawnPoint->position() : transform()->position();
  incomeHolder->AddIncome(amount, at, -1);
}

}  // namespace Core::Interactable::InteractionBehavior
