#pragma once
// The monowheel the player rides while ride time lasts: seats the hero on its slot, points the
// hero's feet at the pedals and follows the hero wherever the hero is placed.
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TrafficSystem {

class MonowheelMoveController;

class MonowheelController : public Engine::Behaviour {
 public:
  Engine::Ptr<MonowheelMoveController> moveController;
  Engine::Ptr<Engine::Transform> playerSlot;
  Engine::Ptr<Engine::Transform> rightFootEffector;
  Engine::Ptr<Engine::Transform> leftFootEffector;
  Engine::Ptr<::Core::Characters::Player::Hero> player;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetPlayer(::Core::Characters::Player::Hero* hero);
  // Takes the hero off and destroys the monowheel; nothing while the hero is not on a vehicle.
  void RemovePlayer();

 private:
  void Player_OnPositionChanged(Engine::Vector3 position);
  void Unsubscribe();

  bool subscribed_ = false;
};

}  // namespace Core::TrafficSystem
