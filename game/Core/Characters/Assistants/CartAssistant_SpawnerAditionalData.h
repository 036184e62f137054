#pragma once
// The push cart a cart-carrier assistant of this hire spot drives.
#include "engine/core/Component.h"
#include "game/Core/Characters/Assistants/IAssistantSpawnerAdditionalData.h"

namespace Core::TrafficSystem {
class CartController;
}

namespace Core::Spawners {

class CartAssistant_SpawnerAditionalData : public Engine::Behaviour, public IAssistantSpawnerAdditionalData {
 public:
  Engine::Ptr<::Core::TrafficSystem::CartController> cartController;

  ::Core::TrafficSystem::CartController* CartController() const { return cartController.get(); }
  void Init(AssistantSpawner*) override {}
};

}  // namespace Core::Spawners
