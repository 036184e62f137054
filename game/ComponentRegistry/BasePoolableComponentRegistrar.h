#pragma once
// Registers its component each time its object is taken from a pool and unregisters it each time
// the object goes back.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/ComponentRegistry/IComponentRegistrar.h"
#include "game/ComponentRegistry/TempRegister.h"

namespace Core::ComponentRegistry {

class BasePoolableComponentRegistrar : public Engine::Behaviour, public IComponentRegistrar, public Engine::IPoolable {
 public:
  void RegisterComponent() override;
  void UnregisterComponent() override;

  void OnSpawn() override;
  Engine::Component* ReceiveRegistrationComponent() override = 0;
  std::vector<Engine::Ptr<Engine::Collider>> GetColliders() override = 0;
  void OnDespawn() override;

 protected:
  TempRegister _ccr;
};

}  // namespace Core::ComponentRegistry
