#pragma once
// Starts a location's rooms in a fixed order: every room is hidden, last to first, then started,
// first to last.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/Room.h"

namespace Core::Businesses {

class RoomsController : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<::Core::Room>> rooms;

  void ManualStart() {
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
      if (*it) (*it)->HideRoom();
    for (auto& room : rooms)
      if (room) room->ManualStart();
  }
};

}  // namespace Core::Businesses
