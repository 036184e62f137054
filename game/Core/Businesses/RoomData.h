#pragma once
// A room's authored asset; it carries no data of its own.
#include "engine/core/DataAsset.h"

namespace Core {

class RoomData : public Engine::DataAsset {};

}  // namespace Core
