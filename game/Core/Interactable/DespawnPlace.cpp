#include "game/Core/Interactable/DespawnPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"

namespace Core::Interactable {

void DespawnPlace::Subscribe() {
  if (auto* holder = actorsHolder.get()) holder->OnActorEnter.Add(this, &DespawnPlace::ActorsHolder_OnActorEnter);
}

void DespawnPlace::Unsubscribe() {
  if (auto* holder = actorsHolder.get()) holder->OnActorEnter.Remove(this, &DespawnPlace::ActorsHolder_OnActorEnter);
}

void DespawnPlace::ActorsHolder_OnActorEnter(Actor* actor) {
  if (!actor || !actor->TaskManager()) {
    Engine::Log::Error("Something went wrong.. Actor null in DespawnPlace " + gameObject()->name() + ".", gameObject());
    return;
  }
  actor->TaskManager()->SetDespawnTask();
  // The slot is free again: places whose customers wait for room here walk them on.
  InvokeOnSlotAvailable();
}

}  // namespace Core::Interactable
