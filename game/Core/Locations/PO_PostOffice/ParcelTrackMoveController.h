#pragma once
// The drive of a parcel truck or an ambulance: the shared speed profile, nothing added.
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"

namespace Core::Locations::PO_PostOffice {

class ParcelTrackMoveController : public Core::TrafficSystem::CarMoveControllerBase {};

}  // namespace Core::Locations::PO_PostOffice
