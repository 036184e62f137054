#include "game/Core/TaskSystem/Tasks/Vfx_Task/VfxTasks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void SpawnVfxTask::PlaceVfx() {
  Engine::Transform* at = SpawnPoint();
  if (!vfxPrefab || !at) {
    Engine::Log::Warning("SpawnVfxTask \"" + gameObject()->name() + "\" has no effect or no place for it; nothing is placed.");
    return;
  }
  // One effect per step: a second placement does not leave the first one out of the pool.
  ReturnVfx();
  // Templates are built unrotated, so identity is the template's own rotation.
  SpawnedVfx = Engine::Pool::Spawn<Engine::ParticleSystem>(vfxPrefab, at->position(), Engine::Quat::identity);
  if (!SpawnedVfx) Engine::Log::Warning("SpawnVfxTask \"" + gameObject()->name() + "\": the template carries no particle effect.");
}

void SpawnVfxTask::ReturnVfx(bool stopEmission) {
  Engine::Ptr<Engine::ParticleSystem> vfx = SpawnedVfx;
  SpawnedVfx = {};
  if (!vfx || !Engine::Pool::IsSpawned(vfx->gameObject())) return;
  if (stopEmission) vfx->Stop();
  Engine::Pool::Despawn(vfx.get());
}

void DespawnVfxTask::RemoveVfx() {
  if (spawnVfxTask) spawnVfxTask->ReturnVfx(true);
}

}  // namespace Core::TaskSystem::Tasks
