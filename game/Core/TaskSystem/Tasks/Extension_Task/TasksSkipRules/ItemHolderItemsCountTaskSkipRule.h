#pragma once
// Holds once the holder holds at least `count` items.
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class ItemHolderItemsCountTaskSkipRule : public TaskSkipRuleBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> _itemHolder;
  int count = 0;

  bool IsComplete() override { return _itemHolder && _itemHolder->ItemCount() >= count; }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
