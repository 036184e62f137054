#pragma once
// Reserve a slot, walk to it, enter it. Starting the task is creating it.
#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/IActorTask.h"

namespace Core::Interactions {
class ActorSlot;
}

namespace Core::Characters::Actors {

class Actor;

class DestinationTask : public IActorTask,
                        public ActorMover::IArrivalListener,
                        public std::enable_shared_from_this<DestinationTask> {
 public:
  // Raised after arrival, after the caller's callback.
  Engine::Event<> OnComplete;
  Engine::Ptr<Engine::Transform> target;
  Engine::Ptr<Actor> actor;
  Engine::Ptr<Interactions::ActorSlot> slot;
  std::function<void()> onCompleteAction;

  // Reserves the slot for the actor at once and sends it walking.
  static std::shared_ptr<DestinationTask> Start(Actor* actor, Interactions::ActorSlot* slot, bool disableAgent,
                                                std::function<void()> onCompleteAction);
  // The same, reusing `previous` when it is a stopped walk nobody else holds or listens to (the
  // line moving up re-targets every customer in it); otherwise a new task.
  static std::shared_ptr<DestinationTask> Start(std::shared_ptr<IActorTask>& previous, Actor* actor,
                                                Interactions::ActorSlot* slot, bool disableAgent,
                                                std::function<void()> onCompleteAction);

  // A stopped task never enters its slot and never calls back.
  void StopTask() override;
  bool IsStopped() const { return isStopped; }

 private:
  void Begin(Actor* actor, Interactions::ActorSlot* slot, bool disableAgent, std::function<void()> onCompleteAction);
  void OnMoverArrived() override { OnArrived(); }
  void OnArrived();

  bool disableAgent = false;
  bool isStopped = false;
};

}  // namespace Core::Characters::Actors
