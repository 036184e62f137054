#pragma once
// The pads' service lives in Helicopter/; this name is kept for code that still includes it here.
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
