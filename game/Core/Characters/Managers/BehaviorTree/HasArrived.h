/*
 * Leaves the arrival test to the mover and turns its answer into a status within the same tick,
 * never Running.
 */
#pragma once
// Succeeds when the mover stands at the target point.
#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedActorMover.h"

namespace Core::Characters::Managers {

class HasArrived : public Engine::Bt::Conditional {
 public:
  SharedActorMoverRef actorMover;
  SharedTransformRef targetPoint;

  HasArrived() {
    RegisterShared(actorMover);
    RegisterShared(targetPoint);
  }
  Engine::Bt::TaskStatus OnUpdate() override {
    const auto& mover = actorMover.Value();
    const auto& target = targetPoint.Value();
    // An unset mover or target counts as not arrived: the chain stops before the call and gives
    // Failure.
    return mover && target && mover->HasArrived(target.get()) ? Engine::Bt::TaskStatus::Success
                                                              : Engine::Bt::TaskStatus::Failure;
  }
};

}  // namespace Core::Characters::Managers
