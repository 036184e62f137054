#include "game/Core/Characters/Actors/ActorTaskManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/DestinationTask.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Characters::Actors {

namespace {
// A customer taken out of its slot without being sent on (picked up at a pen, let out of a
// terrarium) still records that slot, which may hold the next customer by now: only a slot that
// still holds this customer is its to leave.
void LeaveIfHeld(Interactions::ActorSlot* slot, const Actor* owner) {
  if (slot && owner && slot->Actor() == owner) slot->LeaveSlot();
}
}  // namespace

void ActorTaskManager::SetDestinationTask(Interactions::ActorSlot* slot, bool disableAgent,
                                          std::function<void()> onComplete) {
  if (!slot) {
    Engine::Log::Warning("Destination task without a slot for " + gameObject()->name() + "; the customer waits.", this);
    return;
  }
  if (!actor) actor = GetComponent<Actor>();
  if (!actor) return;
  if (auto task = currentTask) task->StopTask();
  LeaveIfHeld(currentSlot.get(), actor.get());
  currentSlot = slot;
  currentTask = DestinationTask::Start(currentTask, actor.get(), slot, disableAgent, std::move(onComplete));
}

void ActorTaskManager::SetDespawnTask() {
  if (auto task = currentTask) task->StopTask();
  currentTask.reset();
  LeaveIfHeld(currentSlot.get(), actor ? actor.get() : GetComponent<Actor>().get());
  currentSlot.reset();
  Engine::Ptr<Actor> owner = actor;
  Engine::Pool::Despawn(gameObject());
  if (owner) owner->InvokeOnDespawn();
}

void ActorTaskManager::ResetTask() {
  currentSlot.reset();
  currentTask.reset();
}

void ActorTaskManager::SetSlot(Interactions::ActorSlot* slot) { currentSlot = slot; }

void ActorTaskManager::OnDisable() {
  if (auto task = currentTask) task->StopTask();
}

}  // namespace Core::Characters::Actors
