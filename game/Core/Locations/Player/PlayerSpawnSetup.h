#pragma once
// Puts the hero at the right point when a location starts: at the building entrance of the business
// just left when coming back to the city, at the default point when entering a business from the
// city, and otherwise at the usable point nearest to the saved respawn position. Then records this
// location as the last one.
#include <unordered_map>

#include "engine/core/Core.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::Characters::Player {
class Hero;
}

namespace Core::Locations {

class PlayerSpawnSetup : public Engine::Behaviour,
                         public ::Infrastructure::IManualAwakeOwner,
                         public ::Infrastructure::IManualStartOwner {
 public:
  static constexpr float kEnableControlDelay = 0.5f;

  LocationKey currentLocationKey = LocationKey::None;
  Engine::Ptr<PlayerSpawnpoint> defaultSpawnPoint;
  // The entrance point of each business building in the loaded scenes; one point per key.
  std::unordered_map<LocationKey, Engine::Ptr<Engine::Transform>> spawnPlacesTable;
  // Left unset, the game factory's player when the location wakes.
  Engine::Ptr<::Core::Characters::Player::Hero> hero;

  bool IsCity() const { return currentLocationKey == LocationKey::CT_City; }

  void ManualAwake() override;
  void ManualStart() override;

  // The transform the hero is put at, from this location and the saved last location.
  Engine::Transform* ChooseSpawnPoint() const;

 private:
  Engine::Transform* DefaultPoint() const;

  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
};

}  // namespace Core::Locations
