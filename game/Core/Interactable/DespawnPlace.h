#pragma once
// The exit of a location: every customer that arrives at one of its slots is despawned, which
// announces the freed slot. It has no worker, no service and no next places.
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable {

class DespawnPlace : public InteractablePlace {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  virtual void ActorsHolder_OnActorEnter(Actor* actor);
};

}  // namespace Core::Interactable
