#pragma once
// A packing station of the post office: a chained place whose chains run the packing steps.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Locations::PO_PostOffice {

class PO_ParselPackingSpot : public Core::Interactable::ChainedInteractablePlace {};

}  // namespace Core::Locations::PO_PostOffice
