#pragma once
// Stops a place's automatic customer spawner; a resumed list stops it again.
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class DisableAutoActorSpawnTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Spawners::AutoActorSpawn> autoActorSpawn;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  // Fills an empty spawner with the first one in the scene.
  void OnValidate() override {
    if (!autoActorSpawn) autoActorSpawn = Engine::FindObjectOfType<::Core::Spawners::AutoActorSpawn>(true);
  }
  void Init() override {}
  void StartTask() override {
    Apply();
    onComplete_.Invoke(this);
  }
  void CompleteTask() override {}
  void CompleteTaskImmediately() override { Apply(); }
  void ManualOnDestroy() override {}

 private:
  void Apply() {
    if (autoActorSpawn) autoActorSpawn->DisableAutoSpawn();
  }

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
