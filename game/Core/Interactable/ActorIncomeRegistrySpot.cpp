/*
 * As the front customer leaves, pays the spot's own price and the customer's bill as one sum: a
 * price of 5 and a bill of 20 give 25.
 */
#include "game/Core/Interactable/ActorIncomeRegistrySpot.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::ActorIncomeHolder;

void ActorIncomeRegistrySpot::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  if (incomeProvider) {
    uint64_t amount = incomeValue;
    if (auto bill = actor ? actor->GetComponent<ActorIncomeHolder>() : nullptr) {
      amount += bill->CurrentIncome();
      bill->Clear();
    }
    Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
    position.y = 1.0f;
    AddIncome(amount, position);
  }
  // Forgotten before the announcement, so listeners already find the counter without a customer.
  currentActor.reset();
  InvokeOnSlotAvailable();
}

}  // namespace Core::Interactable
