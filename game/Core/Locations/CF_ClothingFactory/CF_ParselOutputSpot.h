#pragma once
// The clothing factory's parcel output: a chained place whose line moves up as soon as a
// customer's chain ends.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Locations::CF_ClothingFactory {

class CF_ParselOutputSpot : public Core::Interactable::ChainedInteractablePlace {
 public:
  void CompleteInteractionChain() override;
};

}  // namespace Core::Locations::CF_ClothingFactory
