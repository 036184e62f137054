#pragma once
// Asks a place's spawner for a number of customers and completes without waiting for them; a
// resumed list sends nobody.
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class SpawnActorTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> autoActorSpawn;
  int spawnCount = 1;

  // Fills an empty spawner with the first one in the scene.
  void OnValidate() override {
    if (!autoActorSpawn) autoActorSpawn = Engine::FindObjectOfType<::Core::Spawners::AutoActorSpawn>(true);
  }
  void StartTask() override {
    if (autoActorSpawn) autoActorSpawn->Spawn(spawnCount);
    RaiseComplete();
  }
};

}  // namespace Core::TaskSystem::Tasks
