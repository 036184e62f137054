#pragma once

namespace Core::TrafficSystem {

// Which of a car's renderers a material change reaches.
enum class TargetCarMesh { None = 0, Body = 1, All = 2 };

}  // namespace Core::TrafficSystem
