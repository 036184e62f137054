#pragma once
// Named for the player's carried items (the last item removed); it watches nothing and never completes by
// itself, so a list that reaches it waits until the step is completed from outside.
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class PlayerRemoveLastItemTask : public TaskBase {
 public:
  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override {}
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
