#pragma once
// The arrival scene at the very start: the bus drives in with the hidden player, puts it down at
// the spawn point, and half a second later drives away and is switched off.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TrafficSystem {

class Bus;

// An authored list of points.
struct MovePath {
  std::vector<Engine::Ptr<Engine::Transform>> movePoints;
  // Their world positions, in order.
  std::vector<Engine::Vector3> GetPath() const;
};

class BusController : public Engine::Behaviour {
 public:
  // Unscaled seconds between the player getting off and the bus leaving.
  static constexpr float kLeaveDelay = 0.5f;

  Engine::Ptr<Bus> bus;
  Engine::Ptr<Engine::Transform> playerSpawn;
  MovePath enterScenePath;
  MovePath leaveScenePath;
  Engine::Tweening::Tween leaveDelayTween;

  // The callback, when there is one, runs on arrival once the player is out.
  void PlayStartScene(::Core::Characters::Player::Hero* hero, std::function<void()> callback);
};

}  // namespace Core::TrafficSystem
