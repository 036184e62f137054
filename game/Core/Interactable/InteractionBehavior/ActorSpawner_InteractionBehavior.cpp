/*
 * Init prepares the look generator and fetches the skins data; Spawn then takes a customer from
 * the pool, places it on the navmesh, dresses it and sends it to a slot of the start place. Spawn
 * has several early exits, and the step completes after each of them, so a failed spawn does not
 * hold up whatever waits for the step.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorSpawner_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactable::InteractionBehavior {

using Core::Characters::Actors::Actor;

void ActorSpawner_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  // A generator that is already set is kept. One made here is owned by createdGenerator, and the
  // public field only points to it, so both must live equally long.
  if (!skinPreset_WeightedGenerator) {
    createdGenerator = Core::Spawners::ActorSpawner::CreateSkinGenerator(gameObject()->name() + " skin presets",
                                                                         actorsPresetsData.get());
    skinPreset_WeightedGenerator = createdGenerator.get();
  }
  allSkinsData = ::Infrastructure::Services::Service::Get<AllSkinsData>();
}

void ActorSpawner_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Spawn();
  CompleteInteraction();
}

void ActorSpawner_InteractionBehavior::Spawn() {
  if (!spawnPoint || !actorTemplate) {
    Engine::Log::Error("ActorSpawner_InteractionBehavior " + gameObject()->name() +
                           " has no spawn point or customer template",
                       this);
    return;
  }
  const Engine::Vector3 position = spawnPoint->position();
  const Engine::Quaternion rotation = spawnPoint->rotation();
  Engine::Ptr<Actor> actor = Engine::Pool::Spawn<Actor>(actorTemplate, position, rotation, transform());
  if (!actor) return;
  if (auto* mover = actor->Mover()) mover->SetToNavMesh(position, true);
  // Applied again after the navmesh placement, so the customer ends up facing as the spawn point
  // does.
  actor->transform()->SetRotation(rotation);
  SkinPreset* preset = skinPreset_WeightedGenerator
                           ? Core::Spawners::ActorSpawner::DrawSkinPreset(*skinPreset_WeightedGenerator,
                                                                          actorsPresetsData.get())
                           : nullptr;
  // A look needs both a drawn preset and the skins data; if either is missing, the customer gets
  // the plain Init.
  if (preset && allSkinsData) actor->Init(allSkinsData->GetSkinData(*preset), preset->characterType);
  else actor->Init();

  Interactions::ActorSlot* target = nullptr;
  if (Interactions::ActorHolder* holder = startPlace ? startPlace->ActorsHolder() : nullptr) {
    // Takes the first slot that is also empty: with the first two occupied and the third empty,
    // the third is chosen. No start place or no holder leaves the target null, just like a full
    // line.
    for (const auto& slot : holder->AvailableSlots()) {
      if (slot && slot->IsEmpty()) {
        target = slot.get();
        break;
      }
    }
  }
  if (!target) {
    // A customer with nowhere to stand would wait at the spawn point for good: it goes back unseen.
    Engine::Log::Warning("ActorSpawner_InteractionBehavior " + gameObject()->name() +
                             ": the start place has no empty slot; the customer goes back to the pool",
                         this);
    Engine::Pool::Despawn(actor->gameObject());
    return;
  }
  if (auto* tasks = actor->TaskManager()) tasks->SetDestinationTask(target, false, nullptr);
}

}  // namespace Core::Interactable::InteractionBehavior
