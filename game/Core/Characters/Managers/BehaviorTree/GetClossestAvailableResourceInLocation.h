#pragma once
// Writes the nearest money a path reaches from the owner into the result; fails when there is none.
#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedActorMover.h"

namespace Core::Characters::Managers {

class GetClossestAvailableResourceInLocation : public Engine::Bt::Action {
 public:
  SharedTransformRef result;

  GetClossestAvailableResourceInLocation() { RegisterShared(result); }
  Engine::Bt::TaskStatus OnUpdate() override;
};

}  // namespace Core::Characters::Managers
