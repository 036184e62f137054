#pragma once
// The bus that brings the player into the city at the very start of the game.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"

namespace Core::TrafficSystem {
class BusController;
}

namespace Content {

inline constexpr const char* kIntroBus = "IntroBus";
inline constexpr const char* kIntroBusScene = "IntroBusScene";
inline constexpr const char* kIntroBusDropPoint = "IntroBus DropPoint";

// Up the street's west lane from its south end to beside the street's arrival point, and on to
// its north end; the bus stands hidden until the arrival scene plays.
Engine::Ptr<Core::TrafficSystem::BusController> BuildIntroBus();

}  // namespace Content
