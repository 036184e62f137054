#include "game/ComponentRegistry/BasePoolableComponentRegistrar.h"

namespace Core::ComponentRegistry {

void BasePoolableComponentRegistrar::RegisterComponent() {
  // Asked in this order, whatever order the compiler gives to arguments.
  Engine::Component* component = ReceiveRegistrationComponent();
  auto colliders = GetColliders();
  _ccr.RegisterComponent(component, colliders);
}

void BasePoolableComponentRegistrar::UnregisterComponent() { _ccr.UnregisterComponent(ReceiveRegistrationComponent()); }

void BasePoolableComponentRegistrar::OnSpawn() { RegisterComponent(); }

void BasePoolableComponentRegistrar::OnDespawn() { UnregisterComponent(); }

}  // namespace Core::ComponentRegistry
