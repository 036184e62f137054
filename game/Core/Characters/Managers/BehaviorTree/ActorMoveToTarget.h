#pragma once
// Sends the mover to the target. Continuous, it reports Running until a move it started itself has
// ended, and only then starts the next one, so an instance that never moved stays Running; not
// continuous, every update starts a move and succeeds.
#include <memory>

#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedActorMover.h"

namespace Core::Characters::Managers {

class ActorMoveToTarget : public Engine::Bt::Action {
 public:
  SharedActorMoverRef actorMover;
  SharedTransformRef moveTarget;
  bool isContiniusTask = true;
  bool targetAlignment = false;

  ActorMoveToTarget();
  // Fails, moving nothing, without a mover or a target.
  Engine::Bt::TaskStatus OnUpdate() override;
  void OnReset() override {}
  bool IsMoveEnd() const { return *isMoveEnd; }

 private:
  // Shared with the arrival callback, which may outlive the task.
  std::shared_ptr<bool> isMoveEnd = std::make_shared<bool>(false);
};

}  // namespace Core::Characters::Managers
