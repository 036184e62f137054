#pragma once
// Holds a step back while the business-completed window is on screen.
#include "game/Core/TaskSystem/TaskRequirement.h"

namespace Core::TaskSystem::Requirements {

class WaitBusinessCompleteUIRequirement : public TaskRequirement {
 public:
  bool isSubscribed = false;

  Engine::Event<TaskRequirement*>& OnComplete() override { return onComplete_; }
  bool IsRequirementCompleted() override;

 protected:
  void OnDestroy() override;

 private:
  void BusinessCompleteUIProvider_OnDespawn();

  Engine::Event<TaskRequirement*> onComplete_;
};

}  // namespace Core::TaskSystem::Requirements
