#pragma once
// The point the follow camera tracks; it rides on the player.
#include "engine/core/Component.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::Interactions {

class CameraTarget : public Engine::Behaviour {
 public:
  // Becomes a child of the player at local position zero.
  void Init(Core::Characters::Player::Hero& player);
};

}  // namespace Core::Interactions
