#pragma once
// Shows a particle effect where each spawned customer appears: a scene effect moved there, or a
// pooled one that plays for playTime seconds.
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::Spawners {

class IActorSpawner;

class ActorSpawnVFX : public Engine::Behaviour {
 public:
  enum class PlayMode { FromScene = 0, FromTemplate = 1 };

  // The object carrying the spawner.
  Engine::Ptr<Engine::GameObject> actorSpawner_editor;
  PlayMode mode = PlayMode::FromScene;
  Engine::Ptr<Engine::ParticleSystem> sceneParticle;
  Engine::Template particleTemplate;
  float playTime = 2.0f;
  IActorSpawner* actorSpawner = nullptr;
  Engine::RoutineHandle playParticleRoutine;
  Engine::Ptr<Engine::ParticleSystem> spawnedParticle;

  bool IsFromScene() const { return mode == PlayMode::FromScene; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ActorSpawner_OnActorSpawned(::Core::Characters::ICharacter* character);
  Engine::Routine PlayParticle(Engine::Vector3 position);
  void ReturnSpawned();

  Engine::Ptr<Engine::Object> spawnerLife;
};

}  // namespace Core::Spawners
