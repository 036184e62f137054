#pragma once
// Succeeds while the mover may walk (not during the hire's spin).
#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedActorMover.h"

namespace Core::Characters::Managers {

class IsActorCanMove : public Engine::Bt::Conditional {
 public:
  SharedActorMoverRef actorMover;

  IsActorCanMove() { RegisterShared(actorMover); }
  Engine::Bt::TaskStatus OnUpdate() override {
    const auto& mover = actorMover.Value();
    return mover && mover->IsCanMove() ? Engine::Bt::TaskStatus::Success : Engine::Bt::TaskStatus::Failure;
  }
};

}  // namespace Core::Characters::Managers
