#pragma once
// Which way a vehicle drives its route.
namespace Core::TrafficSystem {

enum class MoveDirection { Forward = 1, Backward = 2 };

}  // namespace Core::TrafficSystem
