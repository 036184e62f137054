#include "game/Core/Demand/DemandActorSpawnerHelper.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"

namespace Core::Demand {

::Core::Spawners::AutoActorSpawn* DemandActorSpawnerHelper::ControlledSpawner() {
  if (!lookedUp_) {
    controlled_ = gameObject()->GetComponent<::Core::Spawners::AutoActorSpawn>();
    lookedUp_ = true;
  }
  return controlled_.get();
}

bool DemandActorSpawnerHelper::IsBuilded() { return ControlledSpawner() && controlled_->IsBuilded(); }

bool DemandActorSpawnerHelper::IsCanSpawn() { return ControlledSpawner() && controlled_->IsCanSpawn(); }

Engine::Ptr<::Core::Characters::Actors::Actor> DemandActorSpawnerHelper::Spawn() {
  auto* spawner = ControlledSpawner() ? controlled_->ActorSpawnerComponent() : nullptr;
  if (!spawner) return {};
  return spawner->Spawn(spawner->GetRandomSpawnPoint());
}

void DemandActorSpawnerHelper::Init() {
  auto* spawner = ControlledSpawner();
  if (!spawner) return;
  spawner->DisableAutoSpawn();
  spawner->SetIsExternalControll(true);
  if (!built_) built_ = spawner->OnBuilded.Add([this](bool built) { OnBuilded.Invoke(built); }, this);
  if (!spawned_)
    spawned_ = spawner->OnActorSpawned.Add([this](::Core::Characters::ICharacter* c) { OnActorSpawned.Invoke(c); }, this);
}

void DemandActorSpawnerHelper::OnDestroy() {
  if (!controlled_) return;
  controlled_->OnBuilded.Remove(built_);
  controlled_->OnActorSpawned.Remove(spawned_);
}

}  // namespace Core::Demand
