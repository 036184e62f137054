#include "game/Core/Characters/Actors/DestinationTask.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Characters::Actors {

std::shared_ptr<DestinationTask> DestinationTask::Start(Actor* actor, Interactions::ActorSlot* slot, bool disableAgent,
                                                        std::function<void()> onCompleteAction) {
  auto task = std::make_shared<DestinationTask>();
  task->actor = actor;
  task->slot = slot;
  task->disableAgent = disableAgent;
  task->onCompleteAction = std::move(onCompleteAction);
  task->target = slot->transform();
  slot->Reserve(actor);
  if (ActorMover* mover = actor->Mover()) {
    std::weak_ptr<DestinationTask> weak = task;
    mover->MoveToTarget(task->target.get(), true, [weak] {
      if (auto t = weak.lock()) t->OnArrived();
    }, true);
  }
  return task;
}

void DestinationTask::StopTask() {
  isStopped = true;
  if (actor && actor->Mover()) actor->Mover()->StopMove();
}

void DestinationTask::OnArrived() {
  if (isStopped || !slot || !actor) return;
  auto keepAlive = shared_from_this();
  if (disableAgent && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  slot->EnterSlot();
  if (onCompleteAction) onCompleteAction();
  OnComplete.Invoke();
}

}  // namespace Core::Characters::Actors
