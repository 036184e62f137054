#pragma once
// Rewarded pick-ups: the money-boost and speed-boost templates, a location's placements (spots
// under its rooms, the controller and both spawners), and the offer windows' providers.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace Core {
class Room;
}

namespace Content {

inline constexpr const char* kMoneyBoostTemplate = "RvPlacements/MoneyBoost";
inline constexpr const char* kSpeedBoostTemplate = "RvPlacements/SpeedBoost";

// How the truck paces its pick-ups: a money boost some 20 s after the hero has come in, again
// every 30 s while spots are free; a speed boost from 45 s, one at a time.
inline constexpr float kMoneyBoostStartAfter = 20.0f;
inline constexpr float kMoneyBoostCooldown = 30.0f;
inline constexpr float kSpeedBoostStartAfter = 45.0f;
inline constexpr float kSpeedBoostCooldown = 60.0f;
inline constexpr float kBoostLifeTime = 40.0f;

void RegisterRvBoosts();

// The spots of each room (shown once the room is built) and the controller that fills them.
void BuildTruckRvPlacements(const std::vector<Engine::Ptr<Core::Room>>& rooms);

// The no-video warning's provider first, then the chained offer providers (money boost, speed
// boost, idle income, income boost).
std::vector<Engine::Ptr<Engine::DataAsset>> RvBoostUIProviders();

}  // namespace Content
