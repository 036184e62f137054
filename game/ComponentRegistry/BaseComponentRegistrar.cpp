#include "game/ComponentRegistry/BaseComponentRegistrar.h"

namespace Core::ComponentRegistry {

void BaseComponentRegistrar::RegisterComponent() {
  // Asked in this order, whatever order the compiler gives to arguments.
  Engine::Component* component = ReceiveRegistrationComponent();
  auto colliders = GetColliders();
  _ccr.RegisterComponent(component, colliders);
}

void BaseComponentRegistrar::UnregisterComponent() { _ccr.UnregisterComponent(ReceiveRegistrationComponent()); }

void BaseComponentRegistrar::Awake() { RegisterComponent(); }

void BaseComponentRegistrar::OnDestroy() { UnregisterComponent(); }

}  // namespace Core::ComponentRegistry
