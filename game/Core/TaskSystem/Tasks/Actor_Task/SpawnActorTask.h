#pragma once
// Asks a place's spawner for a number of customers and completes without waiting for them; a
// resumed list sends nobody.
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class SpawnActorTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> autoActorSpawn;
  int spawnCount = 1;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  // Fills an empty spawner with the first one in the scene.
  void OnValidate() override {
    if (!autoActorSpawn) autoActorSpawn = Engine::FindObjectOfType<::Core::Spawners::AutoActorSpawn>(true);
  }
  void Init() override {}
  void StartTask() override {
    if (autoActorSpawn) autoActorSpawn->Spawn(spawnCount);
    onComplete_.Invoke(this);
  }
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
