#pragma once
// Holds while the watched interaction step reports that its interaction is running.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class InteractionBehaviorActiveTaskSkipRule : public TaskSkipRuleBase {
 public:
  Engine::Ptr<::Core::Interactable::InteractionBehavior::InteractionBehaviorBase> interactionBehaviorToDetect;

  bool IsComplete() override { return interactionBehaviorToDetect && interactionBehaviorToDetect->InteractionProceed(); }
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
