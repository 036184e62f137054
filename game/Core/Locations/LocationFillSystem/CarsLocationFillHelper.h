#pragma once
// Fills a location's car-service bays with cars from its car factories when it starts.
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/Locations/LocationFillSystem/CarPlaceFillHelper.h"
#include "game/Core/Locations/LocationFillSystem/LocationFillHelper.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"

namespace Core::LocationFillSystem {

class CarsLocationFillHelper
    : public LocationFillHelper<CarPlaceFillHelper, ::Core::CarService::CarPlaceBase, ::Core::TrafficSystem::CarFactory,
                                ::Core::TrafficSystem::Car> {};

}  // namespace Core::LocationFillSystem
