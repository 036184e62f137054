#include "game/Core/TaskSystem/Tasks/Area_Task/SkipInteractionBehaviourTasks.h"

#include <algorithm>

namespace Core::TaskSystem::Tasks {

void SkipInteractionBehaviourTasks::StartTask() {
  const bool anyActive = std::any_of(targetInteractionBehaviors.begin(), targetInteractionBehaviors.end(),
                                     [](const Engine::Ptr<InteractionBehaviorBase>& b) { return b && b->InteractionActive(); });
  if (anyActive) {
    InteractionBehaviorBase* first = nullptr;
    for (const auto& behavior : _interactionBehaviorsToComplete) {
      if (!behavior || behavior->IsComplete()) continue;
      behavior->QuiteCompleteInteraction();
      if (!first) first = behavior.get();
    }
    if (first) first->CompleteImmediately();
  }
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
