#pragma once
// Holds while the watched interaction step reports that it has completed.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class InteractionBehaviorCompleteTaskSkipRule : public TaskSkipRuleBase {
 public:
  Engine::Ptr<::Core::Interactable::InteractionBehavior::InteractionBehaviorBase> interactionBehaviorToDetect;

  bool IsComplete() override { return interactionBehaviorToDetect && interactionBehaviorToDetect->IsComplete(); }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
