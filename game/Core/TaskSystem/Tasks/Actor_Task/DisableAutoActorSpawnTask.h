#pragma once
// Stops a place's automatic customer spawner; a resumed list stops it again.
#include "game/Core/TaskSystem/Tasks/Actor_Task/AutoActorSpawnTaskBase.h"

namespace Core::TaskSystem::Tasks {

class DisableAutoActorSpawnTask : public AutoActorSpawnTaskBase {
 public:
  void StartTask() override {
    CompleteTaskImmediately();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override {
    if (autoActorSpawn) autoActorSpawn->DisableAutoSpawn();
  }
};

}  // namespace Core::TaskSystem::Tasks
