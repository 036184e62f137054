#pragma once
// Takes the guide line away whoever drew it, and goes on at once.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class HidePlayerPathTask : public BasicTask {
 public:
  void OnValidate() override {}
  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
