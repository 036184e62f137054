#pragma once
// The level-up choices live with the stats they change; this name stays for the level code.
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"

namespace Core::Stars {
using LevelModifiersController = ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
}  // namespace Core::Stars
