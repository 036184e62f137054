#pragma once
// Plays an authored animation on every customer its spawner puts out.
#include "engine/core/Component.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::Spawners {

class ActorSpawner;

class ActorSpawnerAnimationHelper : public Engine::Behaviour {
 public:
  ::Core::Characters::Actors::AnimationSelector spawnAnimation;
  // The spawner on the same object.
  Engine::Ptr<ActorSpawner> actorSpawner;

  void Awake() override;
  void OnDestroy() override;

 private:
  void ActorSpawner_OnActorSpawned(::Core::Characters::ICharacter* character);
};

}  // namespace Core::Spawners
