#include "game/Core/Characters/Actors/ActorSpawnVFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/IActorSpawner.h"
#include "game/Core/Characters/ICharacter.h"

namespace Core::Spawners {

void ActorSpawnVFX::Awake() {
  if (!actorSpawner && actorSpawner_editor) {
    if (auto spawner = actorSpawner_editor->GetComponent<IActorSpawner>()) {
      actorSpawner = spawner.get();
      spawnerLife = Engine::Ptr<Engine::Object>(dynamic_cast<Engine::Object*>(spawner.get()));
    }
  }
  if (actorSpawner) actorSpawner->OnActorSpawned().Add(this, &ActorSpawnVFX::ActorSpawner_OnActorSpawned);
}

void ActorSpawnVFX::OnDestroy() {
  if (actorSpawner && spawnerLife) actorSpawner->OnActorSpawned().Remove(this, &ActorSpawnVFX::ActorSpawner_OnActorSpawned);
}

void ActorSpawnVFX::ActorSpawner_OnActorSpawned(::Core::Characters::ICharacter* character) {
  if (!character || !character->SceneObject()) return;
  const Engine::Vector3 position = character->SceneObject()->transform()->position();
  if (IsFromScene()) {
    if (!sceneParticle) return;
    sceneParticle->transform()->SetPosition(position);
    sceneParticle->Play();
    return;
  }
  if (!particleTemplate) return;
  if (spawnedParticle) {
    StopCoroutine(playParticleRoutine);
    ReturnSpawned();
  }
  playParticleRoutine = StartCoroutine(PlayParticle(position));
}

Engine::Routine ActorSpawnVFX::PlayParticle(Engine::Vector3 position) {
  auto go = Engine::Pool::Spawn(particleTemplate, transform());
  spawnedParticle = go ? go->GetComponent<Engine::ParticleSystem>() : Engine::Ptr<Engine::ParticleSystem>();
  if (!spawnedParticle) co_return;
  spawnedParticle->transform()->SetPosition(position);
  spawnedParticle->Play();
  co_await Engine::WaitForSeconds{playTime};
  ReturnSpawned();
}

void ActorSpawnVFX::ReturnSpawned() {
  if (!spawnedParticle) return;
  spawnedParticle->Stop();
  Engine::Pool::Despawn(spawnedParticle->gameObject());
  spawnedParticle.reset();
}

}  // namespace Core::Spawners
