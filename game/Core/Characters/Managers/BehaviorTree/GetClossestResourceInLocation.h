#pragma once
// Writes the nearest money to the owner, reachable or not into the result; fails when there is none.
#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedActorMover.h"

namespace Core::Characters::Managers {

class GetClossestResourceInLocation : public Engine::Bt::Action {
 public:
  SharedTransformRef result;

  GetClossestResourceInLocation() { RegisterShared(result); }
  Engine::Bt::TaskStatus OnUpdate() override;
};

}  // namespace Core::Characters::Managers
