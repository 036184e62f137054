#pragma once
// Fills a location's customer places when it starts.
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorPlaceFillHelper.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Locations/LocationFillSystem/LocationFillHelper.h"

namespace Core::Spawners {

class ActorLocationFillHelper
    : public ::Core::LocationFillSystem::LocationFillHelper<ActorPlaceFillHelper, ::Core::Interactable::InteractablePlace,
                                                            ActorSpawner, ::Core::Characters::Actors::Actor> {
 protected:
  // A spawner driven by an automatic spawn tells it, as for its own customers.
  void AfterFill(ActorSpawner* spawner, ::Core::Characters::Actors::Actor* actor,
                 ::Core::Interactable::InteractablePlace* place) override;
};

}  // namespace Core::Spawners
