#pragma once
// Resumes a place's automatic customer spawner; a resumed list resumes it again.
#include "game/Core/TaskSystem/Tasks/Actor_Task/AutoActorSpawnTaskBase.h"

namespace Core::TaskSystem::Tasks {

class EnableAutoActorSpawnTask : public AutoActorSpawnTaskBase {
 public:
  void StartTask() override {
    CompleteTaskImmediately();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override {
    if (autoActorSpawn) autoActorSpawn->EnableAutoSpawn();
  }
};

}  // namespace Core::TaskSystem::Tasks
