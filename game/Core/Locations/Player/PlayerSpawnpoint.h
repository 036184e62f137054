#pragma once
// One place the player may be put when a location starts, and the respawn position saved while
// walking. Only points of the player's island that are opened and active count.
#include "engine/core/Core.h"
#include "game/Core/Businesses/IslandTypes.h"

namespace Core::Locations {

class PlayerSpawnpoint : public Engine::Behaviour {
 public:
  IslandTypes islandType = IslandTypes::Island_A;
  // A city building closes its point until the business is bought.
  bool isOpened = true;

  IslandTypes IslandType() const { return islandType; }
  void SetIslandType(IslandTypes value) { islandType = value; }
  bool IsOpened() const { return isOpened && isActiveAndEnabled(); }
  void SetIsOpened(bool value) { isOpened = value; }
};

}  // namespace Core::Locations
