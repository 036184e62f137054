#pragma once
// An outgoing truck of the dispatch points: a parcel truck by another template type.
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"

namespace Core::Locations::PO_PostOffice {

class OutputParcelTrack : public ParcelTrack {};

}  // namespace Core::Locations::PO_PostOffice
