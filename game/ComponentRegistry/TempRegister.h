#pragma once
// The registry the registrars report to. It keeps nothing yet: registering and unregistering
// are accepted and ignored.
#include <vector>

#include "engine/core/Core.h"

namespace Core::ComponentRegistry {

class TempRegister {
 public:
  void RegisterComponent(Engine::Component* /*component*/,
                         const std::vector<Engine::Ptr<Engine::Collider>>& /*colliders*/) {}
  void UnregisterComponent(Engine::Component* /*receiveRegistrationComponent*/) {}
};

}  // namespace Core::ComponentRegistry
