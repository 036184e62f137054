#pragma once
// How a point is fitted to the navigation mesh: which areas count, the search radius of the first
// and of the last attempt, and how many attempts are made.
#include "engine/math/Vector.h"
#include "game/Core/Helpers/NavigationAreaMask.h"

namespace Core::Helpers {

struct NavmeshSampleSettings {
  NavigationAreaMask AreaMask;
  Engine::Vector2 AreaRange{4.0f, 10.0f};
  int Attempts = 10;
};

}  // namespace Core::Helpers
