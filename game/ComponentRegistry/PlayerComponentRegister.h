#pragma once
// Registers the player's hero with its collider.
#include <vector>

#include "engine/core/Core.h"
#include "game/ComponentRegistry/BaseComponentRegistrar.h"

namespace Core::Characters {
class Hero;
}

namespace Core::ComponentRegistry {

class PlayerComponentRegister : public BaseComponentRegistrar {
 public:
  Engine::Ptr<Core::Characters::Hero> player;
  Engine::Ptr<Engine::Collider> collider;

  Engine::Component* ReceiveRegistrationComponent() override;
  std::vector<Engine::Ptr<Engine::Collider>> GetColliders() override { return {collider}; }
};

}  // namespace Core::ComponentRegistry
