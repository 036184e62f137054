#pragma once
// The player's progression: the level table, the stats and the level-up bonuses on them, the
// HUD star counter, the level-up choice window and the star bursts of builds and upgrades.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Core::Stars {
class LevelUpData;
class StarsSpawner;
}  // namespace Core::Stars
namespace Core::StatsSystem {
class AllModifiersData;
}
namespace Core::StatsSystem::LevelModifiers {
class LevelModifiersController;
}
namespace Core::StatsSystem::Stats::StatsHolders {
class PlayerStatsHolder;
}

namespace Content {

inline constexpr const char* kStarTemplate = "Stars/Star";

void FillLevelUpData(Core::Stars::LevelUpData& levels);
// The player's stats holder of the run, with every stat, and the level-up bonus modifiers.
void FillAllModifiersData(Core::StatsSystem::AllModifiersData& all);
void FillLevelModifiersController(Core::StatsSystem::LevelModifiers::LevelModifiersController& controller);
// A loaded copy of the player's stats asset uses the run's stats, as the asset references them.
// The holder whose stats the run's bonuses change; the hero's loaded copy shares them.
Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& PlayerStatsOfTheRun();
void UsePlayerStatsOfTheRun(Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& stats);

// The star counter on the HUD canvas.
void BuildStarsCounter(Engine::Transform& canvas);
// A star spawner under a built or upgraded thing, with a point pattern for 1 to `most` stars (at
// least 5).
Engine::Ptr<Core::Stars::StarsSpawner> AddStarsSpawner(Engine::GameObject& owner, int most = 5);

// The star and its effects.
void RegisterProgressionTemplates();
// The level-up choice window: the level's title and the cards' place.
Engine::Template LevelUpModifierUITemplate();

}  // namespace Content
