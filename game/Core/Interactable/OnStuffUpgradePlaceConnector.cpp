/*
 * Listens to the place on its own object and passes the transform of each arriving actor to the
 * listed upgrade behaviors. The subscription lasts from Awake to OnDestroy, so arrivals count even
 * while the component is disabled.
 */
#include "game/Core/Interactable/OnStuffUpgradePlaceConnector.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core {

void OnStuffUpgradePlaceConnector::Awake() {
  interactablePlace = GetComponent<Core::Interactable::InteractablePlace>();
  if (interactablePlace) {
    interactablePlace->OnActorEnter.Add(this, &OnStuffUpgradePlaceConnector::InteractablePlace_OnActorEnter);
  }
}

void OnStuffUpgradePlaceConnector::OnDestroy() {
  if (interactablePlace) {
    interactablePlace->OnActorEnter.Remove(this, &OnStuffUpgradePlaceConnector::InteractablePlace_OnActorEnter);
  }
}

void OnStuffUpgradePlaceConnector::InteractablePlace_OnActorEnter(Core::Characters::Actors::Actor* actor) {
  if (!actor) return;
  for (auto& behavior : onStuffUpgradeBehaviors) {
    // Runs again on each arrival, with the newest actor's transform.
    if (behavior) behavior->Setup(actor->transform(), {}, {});
  }
}

}  // namespace Core
