#pragma once
// The moment of a room's build at which a stuff builder may build itself.

namespace Core {

enum class RoomBuildStage : int {
  None = 0,
  Start = 1,
  Complete = 2,
};

}  // namespace Core
