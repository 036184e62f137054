#pragma once
// Reports one step of the first-time-user-experience funnel, and completes at once. A step skipped
// on a resumed list reports nothing.
#include <string>

#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class FTUEAnalyticsEventTask : public TaskBase {
 public:
  int levelNumber = 0;
  std::string context = "Writing example";
  std::string saveID = "writing_example";

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
