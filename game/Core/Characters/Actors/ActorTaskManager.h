#pragma once
// Drives a customer through one task at a time: walk to a slot, wait, or leave the location.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/Core/Characters/Actors/IActorTask.h"

namespace Core::Interactions {
class ActorSlot;
}

namespace Core::Characters::Actors {

class Actor;

class ActorTaskManager : public Engine::Behaviour {
 public:
  // The slot the customer has reserved or occupies; none when free.
  Engine::Ptr<Interactions::ActorSlot> currentSlot;
  // The running or last task; none after a despawn.
  std::shared_ptr<IActorTask> currentTask;
  Engine::Ptr<Actor> actor;

  void Init(Actor* owner) { actor = owner; }

  // Stops the current task, leaves the current slot, then walks to `slot` (reserved at once).
  // Given no slot, the customer keeps what it is doing and a warning is logged.
  void SetDestinationTask(Interactions::ActorSlot* slot, bool disableAgent, std::function<void()> onComplete);
  // Leaves the slot, returns the customer to its pool, then announces the despawn.
  void SetDespawnTask();
  // Replaces the current task without stopping it.
  void SetTask(std::shared_ptr<IActorTask> task) { currentTask = std::move(task); }
  // Forgets slot and task without stopping or leaving them.
  void ResetTask();
  // Records the slot as the current one without reserving it.
  void SetSlot(Interactions::ActorSlot* slot);

  void OnDisable() override;
};

}  // namespace Core::Characters::Actors
