#pragma once
// The intro bus: drives one point path at a time and tells who listens when it sets off and when
// it arrives. It also hides the player on boarding and puts it down at a spot on leaving.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TrafficSystem {

class Bus : public Engine::Behaviour {
 public:
  // Seconds before the player who got off may move.
  static constexpr float kEnableControlDelay = 2.0f;
  static constexpr int kPathResolution = 10;
  // How far ahead along the path (a fraction of it) the bus looks.
  static constexpr float kLookAhead = 0.01f;

  Engine::Event<Bus*> OnMoveStart;
  Engine::Event<Bus*> OnMoveComplete;

  // Units a second along the path.
  float speed = 10.0f;
  Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Tweening::Tween pathTween;

  // Drives through the points; at the end the callback runs, then OnMoveComplete is raised.
  void MoveByPath(const std::vector<Engine::Vector3>& points, std::function<void()> callback);
  void EnterPlayer(::Core::Characters::Player::Hero* hero);
  // The player appears at the spot at once and may move 2 s later.
  void LeavePlayer(::Core::Characters::Player::Hero* hero, Engine::Transform* spawnPoint);

 protected:
  void OnDisable() override;
};

}  // namespace Core::TrafficSystem
