#include "game/Core/Characters/Actors/ActorSpawnerAnimationHelper.h"

#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/ICharacter.h"

namespace Core::Spawners {

void ActorSpawnerAnimationHelper::Awake() {
  if (!actorSpawner) actorSpawner = GetComponent<ActorSpawner>();
  if (actorSpawner) actorSpawner->OnActorSpawned().Add(this, &ActorSpawnerAnimationHelper::ActorSpawner_OnActorSpawned);
}

void ActorSpawnerAnimationHelper::OnDestroy() {
  if (actorSpawner) actorSpawner->OnActorSpawned().Remove(this, &ActorSpawnerAnimationHelper::ActorSpawner_OnActorSpawned);
}

void ActorSpawnerAnimationHelper::ActorSpawner_OnActorSpawned(::Core::Characters::ICharacter* character) {
  auto* animator = character ? character->AnimatorController() : nullptr;
  if (!animator) return;
  animator->PlayAnimation(spawnAnimation.StateName, spawnAnimation.AnimatorLayer, spawnAnimation.Parameters,
                          ::Core::Characters::Actors::CharacterAnimationTransition{});
}

}  // namespace Core::Spawners
