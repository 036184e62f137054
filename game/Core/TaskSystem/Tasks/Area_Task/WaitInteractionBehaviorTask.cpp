#include "game/Core/TaskSystem/Tasks/Area_Task/WaitInteractionBehaviorTask.h"

#include <algorithm>

namespace Core::TaskSystem::Tasks {

std::vector<Engine::Ptr<WaitInteractionBehaviorTask::InteractionBehaviorBase>> WaitInteractionBehaviorTask::Watched() const {
  if (isGroupMode) return interactionBehaviors;
  return {interactionBehavior};
}

void WaitInteractionBehaviorTask::Init() {
  for (const auto& behavior : Watched()) {
    if (!behavior) continue;
    behavior->OnStartInteraction.Add(this, &WaitInteractionBehaviorTask::Behavior_OnStartInteraction);
    behavior->OnCompleteInteraction.Add(this, &WaitInteractionBehaviorTask::Behavior_OnCompleteInteraction);
  }
}

void WaitInteractionBehaviorTask::StartTask() {
  isTaskStarted = true;
  if (!inProgressBehaviors.empty()) RaiseComplete();
}

void WaitInteractionBehaviorTask::Behavior_OnStartInteraction(InteractionBehaviorBase* behavior) {
  inProgressBehaviors.emplace_back(behavior);
  if (isTaskStarted) RaiseComplete();
}

void WaitInteractionBehaviorTask::Behavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) {
  auto it = std::find_if(inProgressBehaviors.begin(), inProgressBehaviors.end(),
                         [behavior](const Engine::Ptr<InteractionBehaviorBase>& b) { return b.get() == behavior; });
  if (it != inProgressBehaviors.end()) inProgressBehaviors.erase(it);
}

void WaitInteractionBehaviorTask::Unsubscribe() {
  for (const auto& behavior : Watched()) {
    if (!behavior) continue;
    behavior->OnStartInteraction.Remove(this, &WaitInteractionBehaviorTask::Behavior_OnStartInteraction);
    behavior->OnCompleteInteraction.Remove(this, &WaitInteractionBehaviorTask::Behavior_OnCompleteInteraction);
  }
}

}  // namespace Core::TaskSystem::Tasks
