#include "game/Core/TaskSystem/Tasks/Area_Task/WaitInteractionBehaviorCompleteTask.h"

#include <algorithm>

std::vector<Engine::Ptr<WaitInteractionBehaviorCompleteTask::InteractionBehaviorBase>> WaitInteractionBehaviorCompleteTask::Watched() const {
  if (isGroupMode) return interactionBehaviors;
  return {interactionBehavior};
}

void WaitInteractionBehaviorCompleteTask::Subscribe() {
  for (const auto& behavior : Watched())
    if (behavior) behavior->OnCompleteInteraction.Add(this, &WaitInteractionBehaviorCompleteTask::Behavior_OnCompleteInteraction);
}

void WaitInteractionBehaviorCompleteTask::Unsubscribe() {
  for (const auto& behavior : Watched())
    if (behavior) behavior->OnCompleteInteraction.Remove(this, &WaitInteractionBehaviorCompleteTask::Behavior_OnCompleteInteraction);
}

void WaitInteractionBehaviorCompleteTask::StartTask() {
  if (checkType == CheckType::CheckBeforeTaskStart && IsGroupComplete()) {
    RaiseComplete();
    return;
  }
  if (checkType == CheckType::CheckAfterTaskStart) Subscribe();
}

void WaitInteractionBehaviorCompleteTask::Behavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) {
  if (isGroupMode) {
    const bool known = std::any_of(completedBehaviors.begin(), completedBehaviors.end(),
                                   [behavior](const Engine::Ptr<InteractionBehaviorBase>& b) { return b.get() == behavior; });
    if (!known) completedBehaviors.emplace_back(behavior);
    if (!IsGroupComplete()) return;
  }
  Unsubscribe();
  RaiseComplete();
}
