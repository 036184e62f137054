#pragma once
// Holds a step back while the player's level-up is in progress, until the level-up window hides.
#include "game/Core/TaskSystem/TaskRequirement.h"

namespace Core::TaskSystem::Requirements {

class WaitLevelUpUIRequirement : public TaskRequirement {
 public:
  bool isSubscribed = false;

  Engine::Event<TaskRequirement*>& OnComplete() override { return onComplete_; }
  bool IsRequirementCompleted() override;

 protected:
  void OnDestroy() override;

 private:
  void LevelUpsUIProvider_OnLevelUpModifierUI_Hide();

  Engine::Event<TaskRequirement*> onComplete_;
};

}  // namespace Core::TaskSystem::Requirements
