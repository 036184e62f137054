#pragma once
// Rewarded pick-ups: the money-boost and speed-boost templates, a location's placements (spots
// under its rooms, the controller and both spawners), and the offer windows' providers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace Core {
class Room;
}
namespace Core::StatsSystem::Stats {
class ModifierBase;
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

// The truck's on-screen offers: an idle income about a minute in, another once the second table
// stands, both again four minutes after each was taken or ran out; the income boost's button from
// 75 s, for a doubled income over five minutes.
inline constexpr float kIdleIncomeStartAfter = 60.0f;
inline constexpr float kRuledIdleIncomeStartAfter = 150.0f;
inline constexpr float kIdleIncomeCooldown = 240.0f;
inline constexpr float kIncomeBoostStartAfter = 75.0f;
inline constexpr int kIncomeBoostSeconds = 300;
inline constexpr const char* kIncomeBoostModifier = "StatModifiers/RvIncomeBoost";

void RegisterRvBoosts();

// The spots of each room (shown once the room is built) and the controller that fills them.
void BuildTruckRvPlacements(const std::vector<Engine::Ptr<Core::Room>>& rooms);

// The income boost's timed multiplier, for the list of modifiers a save may hold.
Engine::Ptr<Core::StatsSystem::Stats::ModifierBase> IncomeBoostModifier();

// The HUD's income-multiplier badge with its countdown row, in the given corner panel: it shows
// the player's income multiplier and counts down the income boost while that runs.
void BuildIncomeMultiplierPanel(Engine::Transform& panel);

// Hands the run's income multiplier to the badge on its object once that is awake: the stat lives
// with the player's stats, so there is no asset of it to load.
class IncomeMultiplierPanelStat : public Engine::Behaviour {
 protected:
  void Start() override;
};

// The no-video warning's provider first, then the chained offer providers (money boost, speed
// boost, idle income, income boost).
std::vector<Engine::Ptr<Engine::DataAsset>> RvBoostUIProviders();

}  // namespace Content
