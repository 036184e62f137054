#pragma once
// Switches player input on or off, and completes at once.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class InputControllTask : public BasicTask {
 public:
  bool isActive = true;

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
