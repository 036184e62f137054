/*
 * Puts spawned actors straight onto the free slots of a place. Fill moves the actor to the slot
 * and still gives it a destination task, so its arrival goes through the task manager like a
 * walked one; AfterFill then reports the actor to the spawner's automatic spawn, if it has one.
 */
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/Characters/Actors/ActorPlaceFillHelper.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Spawners {

bool ActorPlaceFillHelper::IsCanFill() const {
  auto* place = Place();
  if (!place || !place->IsActiveAndEnabled()) return false;
  // Only the answer matters here; Fill asks the holder for its slot itself.
  Engine::Ptr<::Core::Interactions::ActorSlot> slot;
  return place->TryGetAvailableSlot(slot);
}

void ActorPlaceFillHelper::Fill(::Core::Characters::Actors::Actor* actor) {
  if (!actor) return;
  if (!IsCanFill() || !Place()->ActorsHolder()) {
    // An actor that finds no room goes back to the pool instead of standing around without a task.
    Engine::Pool::Despawn(actor->gameObject());
    return;
  }
  Engine::Ptr<::Core::Interactions::ActorSlot> slot = Place()->ActorsHolder()->GetEmptySlot();
  if (slot) actor->transform()->SetPosition(slot->transform()->position());
  if (auto* tasks = actor->TaskManager()) tasks->SetDestinationTask(slot.get(), true, nullptr);
}

void ActorLocationFillHelper::AfterFill(ActorSpawner* spawner, ::Core::Characters::Actors::Actor* actor,
                                        ::Core::Interactable::InteractablePlace* place) {
  if (!spawner) return;
  if (auto autoSpawn = spawner->GetComponent<AutoActorSpawn>()) autoSpawn->InvokeOnActorHasTask(actor, place);
}

}  // namespace Core::Spawners
