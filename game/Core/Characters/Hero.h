#pragma once
// The hero lives in Player/; this header keeps older includes working.
#include "game/Core/Characters/Player/Hero.h"
