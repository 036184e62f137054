#pragma once
// A place that the location fill puts customers straight into.
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Locations/LocationFillSystem/PlaceFillHelper.h"

namespace Core::Spawners {

class ActorPlaceFillHelper
    : public ::Core::LocationFillSystem::PlaceFillHelper<::Core::Interactable::InteractablePlace,
                                                         ::Core::Characters::Actors::Actor> {
 public:
  // Active and enabled, with an available slot.
  bool IsCanFill() const override;
  // Puts the customer at the first empty slot and sends it in, agent off on arrival; a place that
  // filled up meanwhile returns the customer to the pool.
  void Fill(::Core::Characters::Actors::Actor* actor) override;
};

}  // namespace Core::Spawners
