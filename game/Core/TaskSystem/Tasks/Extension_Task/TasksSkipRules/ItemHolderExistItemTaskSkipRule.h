#pragma once
// Holds while the holder holds an item of the watched kind.
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class ItemHolderExistItemTaskSkipRule : public TaskSkipRuleBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemHolder;
  ::ItemType itemWhichDetect = ::ItemType::None;

  bool IsComplete() override { return HasRealItemOfType(itemHolder.get(), itemWhichDetect); }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
