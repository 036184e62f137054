/*
 * Subscribes in Awake to both build signals of the object named by builderCallbackEditor and
 * answers each with one pooled actor at a random spawn point. The actor is put on the nav mesh,
 * turned, initialised and then announced, so listeners of onActorSpawned receive it ready. Awake
 * does not fill spawnPoints, which must already hold entries.
 */
#include "game/Core/Characters/Actors/BuilderListenerActorSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"

namespace Core::Spawners {

void BuilderListenerActorSpawner::CollectSpawnPoints() {
  // Clearing first keeps a repeated call from listing children twice; without a parent the list
  // ends empty.
  spawnPoints.clear();
  if (!spawnPointsParent) return;
  for (int i = 0; i < spawnPointsParent->childCount(); ++i) spawnPoints.emplace_back(spawnPointsParent->GetChild(i));
}

void BuilderListenerActorSpawner::Awake() {
  if (!builderCallbackEditor) return;
  auto owner = builderCallbackEditor->GetComponent<::Core::IBuildedCallbackOwner>();
  if (!owner) return;
  builderCallbackOwner = owner.get();
  // The interface pointer is raw and cannot tell when its object dies, so this second, checked
  // pointer to the same object lets OnDestroy know whether unsubscribing is still possible.
  builderLife = Engine::Ptr<Engine::Object>(dynamic_cast<Engine::Object*>(owner.get()));
  builderCallbackOwner->OnBuildComplete().Add(this, &BuilderListenerActorSpawner::Builder_OnBuilded);
  builderCallbackOwner->OnBuildImmediately().Add(this, &BuilderListenerActorSpawner::Builder_OnBuilded);
}

void BuilderListenerActorSpawner::OnDestroy() {
  if (!builderCallbackOwner || !builderLife) return;
  builderCallbackOwner->OnBuildComplete().Remove(this, &BuilderListenerActorSpawner::Builder_OnBuilded);
  builderCallbackOwner->OnBuildImmediately().Remove(this, &BuilderListenerActorSpawner::Builder_OnBuilded);
}

void BuilderListenerActorSpawner::Builder_OnBuilded(::Core::IBuildedCallbackOwner*) {
  if (!actorTemplate || spawnPoints.empty()) return;
  Engine::Transform* point =
      spawnPoints[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(spawnPoints.size())))].get();
  if (!point) return;
  auto actor = Engine::Pool::Spawn<::Core::Characters::Actors::Actor>(actorTemplate, point->position(),
                                                                      point->rotation(), transform());
  if (!actor) return;
  if (auto* mover = actor->Mover()) mover->SetToNavMesh(point->position(), true);
  // Set after the nav mesh placement so that the point's rotation is the one that stays.
  actor->transform()->SetRotation(point->rotation());
  actor->Init();
  onActorSpawned.Invoke(actor.get());
}

}  // namespace Core::Spawners
