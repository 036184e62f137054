#pragma once
// Stops a place's automatic customer spawner; a resumed list stops it again.
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class DisableAutoActorSpawnTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> autoActorSpawn;

  // Fills an empty spawner with the first one in the scene.
  void OnValidate() override {
    if (!autoActorSpawn) autoActorSpawn = Engine::FindObjectOfType<::Core::Spawners::AutoActorSpawn>(true);
  }
  void StartTask() override {
    Apply();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override { Apply(); }

 private:
  void Apply() {
    if (autoActorSpawn) autoActorSpawn->DisableAutoSpawn();
  }
};

}  // namespace Core::TaskSystem::Tasks
