#pragma once
// The post office's parcel pick-up counter: a chained place whose line moves up as soon as a
// customer's chain is over.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Locations::PO_PostOffice {

class PO_ParselOutputSpot : public Core::Interactable::ChainedInteractablePlace {
 public:
  void CompleteInteractionChain() override;
};

}  // namespace Core::Locations::PO_PostOffice
