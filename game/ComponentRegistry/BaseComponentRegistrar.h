#pragma once
// Registers its component when created and unregisters it when destroyed.
#include <vector>

#include "engine/core/Core.h"
#include "game/ComponentRegistry/IComponentRegistrar.h"
#include "game/ComponentRegistry/TempRegister.h"

namespace Core::ComponentRegistry {

class BaseComponentRegistrar : public Engine::Behaviour, public IComponentRegistrar {
 public:
  void RegisterComponent() override;
  void UnregisterComponent() override;

  void Awake() override;
  Engine::Component* ReceiveRegistrationComponent() override = 0;
  std::vector<Engine::Ptr<Engine::Collider>> GetColliders() override = 0;

 protected:
  void OnDestroy() override;

  TempRegister _ccr;
};

}  // namespace Core::ComponentRegistry
