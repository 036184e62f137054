/*
 * Sends an actor to a slot and finishes when the mover reports arrival. Begin reserves the slot
 * and starts the walk, OnArrived enters the slot and notifies, and StopTask halts the mover and
 * makes a late arrival count for nothing.
 */
#include "game/Core/Characters/Actors/DestinationTask.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Characters::Actors {

std::shared_ptr<DestinationTask> DestinationTask::Start(Actor* actor, Interactions::ActorSlot* slot, bool disableAgent,
                                                        std::function<void()> onCompleteAction) {
  // Begin calls weak_from_this, so a shared_ptr must own the task before it runs.
  auto task = std::make_shared<DestinationTask>();
  task->Begin(actor, slot, disableAgent, std::move(onCompleteAction));
  return task;
}

std::shared_ptr<DestinationTask> DestinationTask::Start(std::shared_ptr<IActorTask>& previous, Actor* actor,
                                                        Interactions::ActorSlot* slot, bool disableAgent,
                                                        std::function<void()> onCompleteAction) {
  // Null when previous is empty or another kind of task; both lead to a new one.
  auto* walk = dynamic_cast<DestinationTask*>(previous.get());
  // Held only by `previous` (not by an arrival in progress or anyone watching), it can start over.
  if (!walk || !walk->isStopped || previous.use_count() != 1 || !walk->OnComplete.Empty()) {
    return Start(actor, slot, disableAgent, std::move(onCompleteAction));
  }
  // Shares ownership with previous, so the reset below leaves this the sole owner.
  std::shared_ptr<DestinationTask> task(previous, walk);
  previous.reset();
  task->Begin(actor, slot, disableAgent, std::move(onCompleteAction));
  return task;
}

void DestinationTask::Begin(Actor* owner, Interactions::ActorSlot* destination, bool disable,
                            std::function<void()> onComplete) {
  actor = owner;
  slot = destination;
  disableAgent = disable;
  isStopped = false;
  onCompleteAction = std::move(onComplete);
  target = destination->transform();
  destination->Reserve(owner);
  if (ActorMover* mover = owner->Mover()) {
    // The mover gets a weak reference, so a dropped task is not kept alive by its walk.
    mover->MoveToTarget(target.get(), true, std::weak_ptr<ActorMover::IArrivalListener>(weak_from_this()), true);
  }
}

void DestinationTask::StopTask() {
  isStopped = true;
  if (actor && actor->Mover()) actor->Mover()->StopMove();
}

void DestinationTask::OnArrived() {
  if (isStopped || !slot || !actor) return;
  // The callback may drop the last outside reference, yet OnComplete is still used after it. The
  // extra count also stops Start from reusing this task meanwhile.
  auto keepAlive = shared_from_this();
  if (disableAgent && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  slot->EnterSlot();
  if (onCompleteAction) onCompleteAction();
  OnComplete.Invoke();
}

}  // namespace Core::Characters::Actors
