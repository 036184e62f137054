/*
 * Searches from the owner's position and hands the transform it finds to the tree.
 */
#include "game/Core/Characters/Managers/BehaviorTree/GetClossestResourceInLocation.h"

#include "engine/core/GameObject.h"
#include "game/Core/Income/LocationResourceHelper.h"

namespace Core::Characters::Managers {

Engine::Bt::TaskStatus GetClossestResourceInLocation::OnUpdate() {
  auto self = owner();
  Engine::Transform* found =
      self ? ::Core::Income::LocationResourceHelper::GetClossestResource(self->transform()->position()) : nullptr;
  // Written on failure too: the null replaces the target of an earlier search, so later tasks do
  // not read a stale one.
  result.SetValue(Engine::Ptr<Engine::Transform>(found));
  return found ? Engine::Bt::TaskStatus::Success : Engine::Bt::TaskStatus::Failure;
}

}  // namespace Core::Characters::Managers
