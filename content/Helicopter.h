#pragma once
// The player's helicopter in the city: the second island it alone reaches, a landing pad on each
// island, the helicopter itself, the pads' service with its light and markers, and the
// flight-boundary zone. The helicopter and its pads stand switched off until the business that
// sells them is bought.
#include <vector>

#include "engine/core/Core.h"

namespace Core::Businesses {
class BusinessBuilding;
}
namespace Infrastructure {
class InitializationQueue;
}

namespace Content {

// The pads' ids, by which tutorial tasks find them.
inline constexpr const char* kHelicopterPadA = "HelicopterSpot_Island_A";
inline constexpr const char* kHelicopterPadB = "HelicopterSpot_Island_B";

// Adds the ground of the pad beside the square and of the second island to the city's walkable
// list; the two islands are not joined, so the same navigation mesh covers both apart.
void AddHelicopterGround(std::vector<Engine::GameObject*>& walkable);

// The helicopter, both pads, the zone and the pads' service, which joins the city's awake queue.
void BuildHelicopterSpots(Infrastructure::InitializationQueue& queue);

// The helicopter business's city building: its purchase plays the confetti and switches on the
// helicopter and its pads, as a later start with the business bought does.
void AddHelicopterBuildingParts(Engine::GameObject& root, Core::Businesses::BusinessBuilding& building);

}  // namespace Content
