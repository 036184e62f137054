#pragma once
// Something that registers one component of its object, with the colliders that stand for it,
// in a registry of components.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

namespace Core::ComponentRegistry {

class IComponentRegistrar {
 public:
  virtual ~IComponentRegistrar() = default;
  virtual void RegisterComponent() = 0;
  virtual void UnregisterComponent() = 0;
  virtual Engine::Component* ReceiveRegistrationComponent() = 0;
  virtual std::vector<Engine::Ptr<Engine::Collider>> GetColliders() = 0;
};

}  // namespace Core::ComponentRegistry
