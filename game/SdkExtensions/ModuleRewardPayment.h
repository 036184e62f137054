#pragma once
// A module reward in gems, paid once the game's currency store is there (a reward may come during
// start-up, before the services are up); the wait is one second of game time at a time.
#include "engine/routines/Routine.h"

namespace SdkExtensions {

Engine::Routine PayGemsWhenReady(int reward, const char* source);

}  // namespace SdkExtensions
