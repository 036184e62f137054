#pragma once
// A cashier that charges each customer for the whole visit: its own price plus the running bill the
// customer ran up at earlier places, paid into its pile as the customer leaves the counter.
#include "game/Core/Interactable/RegistrySpot.h"

namespace Core::Interactable {

class ActorIncomeRegistrySpot : public RegistrySpot {
 protected:
  // Without a pile nothing is paid and the bill stays with the customer; the line moves on either way.
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
};

}  // namespace Core::Interactable
