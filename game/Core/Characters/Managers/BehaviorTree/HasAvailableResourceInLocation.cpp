/*
 * Tests from the owner's position at the moment of each update and keeps no result between
 * updates.
 */
#include "game/Core/Characters/Managers/BehaviorTree/HasAvailableResourceInLocation.h"

#include "engine/core/GameObject.h"
#include "game/Core/Income/LocationResourceHelper.h"

namespace Core::Characters::Managers {

Engine::Bt::TaskStatus HasAvailableResourceInLocation::OnUpdate() {
  auto self = owner();
  // Without an owner the chain stops before the transform is read, giving Failure.
  return self && ::Core::Income::LocationResourceHelper::HasAvailableResource(self->transform()->position())
             ? Engine::Bt::TaskStatus::Success
             : Engine::Bt::TaskStatus::Failure;
}

}  // namespace Core::Characters::Managers
