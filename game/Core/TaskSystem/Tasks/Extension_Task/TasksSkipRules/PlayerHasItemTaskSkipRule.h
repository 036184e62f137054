#pragma once
// Holds while the player carries an item of the watched kind.
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class PlayerHasItemTaskSkipRule : public TaskSkipRuleBase {
 public:
  ::ItemType itemWhichDetect = ::ItemType::None;

  // False without a player.
  bool IsComplete() override;
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
