#pragma once
// Holds while the equipment stands exactly at the given upgrade level (0 before any upgrade).
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class StuffUpgradeCompleteTaskSkipRule : public TaskSkipRuleBase {
 public:
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  int upgradeLevel = 1;

  bool IsComplete() override {
    if (!upgradableStuff) return false;
    const int level = upgradableStuff->currentUpgrade ? upgradableStuff->currentUpgrade->level : 0;
    return level == upgradeLevel;
  }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
