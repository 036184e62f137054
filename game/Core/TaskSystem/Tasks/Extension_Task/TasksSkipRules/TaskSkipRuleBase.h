#pragma once
// A condition a FastTaskCompleter reads to decide whether hint steps are already pointless.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class TaskSkipRuleBase : public Engine::Behaviour {
 public:
  virtual bool IsComplete() = 0;

 protected:
  // A missing holder holds nothing.
  static bool HasRealItemOfType(const ::Core::InteractableItems::ItemHolderBase* holder, ::ItemType type) {
    if (!holder) return false;
    for (const auto& item : holder->RealItems()) {
      if (item && item->Type() == type) return true;
    }
    return false;
  }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
