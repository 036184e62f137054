#pragma once
// The loaded scenes' spawn points, registered as a scene service when the location wakes. It answers
// which usable point of the player's island lies nearest to a position.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Locations {

class PlayerSpawnPointsHelper : public Engine::Behaviour,
                                public ::Infrastructure::Services::IService,
                                public ::Infrastructure::IManualAwakeOwner {
 public:
  // Every point of the loaded scenes, inactive ones included, in the order found.
  std::vector<Engine::Ptr<PlayerSpawnpoint>> playerSpawnPoints;

  bool IsInited() const { return isInited; }

  void OnServiceCreated() override {}
  void ManualAwake() override;

  // None when no usable point of the saved island is left.
  PlayerSpawnpoint* GetClosestSpawnPoint(const Engine::Vector3& position) const;
  // The origin when there is none.
  Engine::Vector3 GetClosestSpawnPointPosition(const Engine::Vector3& position) const;

 protected:
  void OnDestroy() override;

 private:
  bool isInited = false;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
};

}  // namespace Core::Locations
