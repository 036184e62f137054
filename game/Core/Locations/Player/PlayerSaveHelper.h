#pragma once
// On the hero's template: keeps the player's spawn point in the saved player data. The hero only
// exposes it; the location's progress code drives it.
#include "engine/core/Core.h"

namespace Core::Locations {

class PlayerSaveHelper : public Engine::Behaviour {};

}  // namespace Core::Locations
