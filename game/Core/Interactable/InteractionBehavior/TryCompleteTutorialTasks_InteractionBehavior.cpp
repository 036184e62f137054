/*
 * Asks each listed task for fast completion and completes the step, in an order that depends on
 * how the step is finished.
 */
#include "game/Core/Interactable/InteractionBehavior/TryCompleteTutorialTasks_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void TryCompleteTutorialTasks_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  CompleteTasks();
  CompleteInteraction();
}

void TryCompleteTutorialTasks_InteractionBehavior::CompleteImmediately() {
  // Here the step completes before the tasks are asked, the reverse of a normal start.
  CompleteInteraction();
  CompleteTasks();
}

void TryCompleteTutorialTasks_InteractionBehavior::CompleteTasks() {
  for (const auto& task : tasksWhichNeedComplete) {
    if (task) task->SetNeedFastComplete();
  }
}

}  // namespace Core::Interactable::InteractionBehavior
