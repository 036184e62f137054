#pragma once
// Asks a place's spawner for a number of customers and completes without waiting for them; a
// resumed list sends nobody.
#include "game/Core/TaskSystem/Tasks/Actor_Task/AutoActorSpawnTaskBase.h"

namespace Core::TaskSystem::Tasks {

class SpawnActorTask : public AutoActorSpawnTaskBase {
 public:
  int spawnCount = 1;

  void StartTask() override {
    if (autoActorSpawn) autoActorSpawn->Spawn(spawnCount);
    RaiseComplete();
  }
};

}  // namespace Core::TaskSystem::Tasks
