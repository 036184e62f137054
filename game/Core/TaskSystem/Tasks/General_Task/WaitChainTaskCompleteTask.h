#pragma once
// Waits for a chain to run to its end, whether the end comes before or after this step starts:
// a chain that lets its list go on early may finish while earlier steps still run.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class ChainTask;

class WaitChainTaskCompleteTask : public BasicTask {
 public:
  Engine::Ptr<ChainTask> chainTask;
  bool isStartedTask = false;
  bool isCompleted = false;

  void OnValidate() override {}
  void Init() override;
  void StartTask() override;
  void CompleteTask() override { ClearFlags(); }
  void CompleteTaskImmediately() override { ClearFlags(); }

 private:
  void ChainTask_OnSkipComplete();
  void ClearFlags();
};

}  // namespace Core::TaskSystem::Tasks
