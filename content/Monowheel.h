#pragma once
// The monowheel: the ride-time service's template of the vehicle and the HUD's countdown of the ride.
#include "engine/core/Transform.h"

namespace Core::Monowheel {
class MonowheelService;
}

namespace Content {

inline constexpr const char* kMonowheelTemplate = "Vehicles/Monowheel";

void RegisterMonowheel();
void FillMonowheelService(Core::Monowheel::MonowheelService& service);
// The ride's countdown in a HUD panel: hidden until a ride is mounted.
void BuildMonowheelTimer(Engine::Transform& panel);

}  // namespace Content
