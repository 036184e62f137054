/*
 * Turns a tree tick into a move order, with a shared flag carrying the arrival back to later
 * ticks.
 */
#include "game/Core/Characters/Managers/BehaviorTree/ActorMoveToTarget.h"

namespace Core::Characters::Managers {

using Engine::Bt::TaskStatus;

ActorMoveToTarget::ActorMoveToTarget() {
  RegisterShared(actorMover);
  RegisterShared(moveTarget);
}

TaskStatus ActorMoveToTarget::OnUpdate() {
  if (isContiniusTask && !*isMoveEnd) return TaskStatus::Running;
  auto* mover = actorMover.Value().get();
  auto* target = moveTarget.Value().get();
  // Tested before the flag is lowered, so a continuous task that fails here can try again next
  // tick.
  if (!mover || !target) return TaskStatus::Failure;
  *isMoveEnd = false;
  std::weak_ptr<bool> flag = isMoveEnd;
  mover->MoveToTarget(
      target, targetAlignment,
      [flag] {
        if (auto ended = flag.lock()) *ended = true;
      },
      false);
  return TaskStatus::Success;
}

}  // namespace Core::Characters::Managers
