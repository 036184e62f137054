#pragma once
// Fills a share of the gas station's pumps with cars from its car factories when it starts.
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationPlaceFillHelper.h"
#include "game/Core/Locations/LocationFillSystem/LocationFillHelper.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"

namespace Core::LocationFillSystem {

class GasStationLocationFillHelper
    : public LocationFillHelper<GasStationPlaceFillHelper, ::Core::Interactable::GasStation,
                                ::Core::TrafficSystem::CarFactory, ::Core::TrafficSystem::Car> {};

}  // namespace Core::LocationFillSystem
