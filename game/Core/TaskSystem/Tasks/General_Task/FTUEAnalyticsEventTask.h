#pragma once
// Reports one step of the first-time-user-experience funnel, and completes at once. A step skipped
// on a resumed list reports nothing.
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class FTUEAnalyticsEventTask : public BasicTask {
 public:
  int levelNumber = 0;
  std::string context = "Writing example";
  std::string saveID = "writing_example";

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
