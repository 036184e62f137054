#pragma once
// A spot where a rewarded-video pick-up may appear. Rooms show their spots once they are built.
#include "engine/core/Component.h"

namespace Core::RvPlacements {

class RvPlacementHolder : public Engine::Behaviour {};

}  // namespace Core::RvPlacements
