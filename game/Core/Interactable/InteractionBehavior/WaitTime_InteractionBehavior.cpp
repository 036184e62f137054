/*
 * Publishes the step as a task for assistants, by events when the need begins and ends and by
 * query in between. IsNeedInteraction is the state that the query answers from.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitTime_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

WaitTime_InteractionBehavior::InteractionAssistantTask WaitTime_InteractionBehavior::OwnTask() {
  return InteractionAssistantTask(Engine::Ptr<Interactions::INeedInteraction>(this));
}

void WaitTime_InteractionBehavior::DoNeedInteraction() {
  WaitTimeBase_InteractionBehavior::DoNeedInteraction();
  // Set before the event, so a listener that queries the step at once already finds the task.
  IsNeedInteraction = true;
  InvokeOnInteractionNeed(OwnTask());
}

void WaitTime_InteractionBehavior::DoCompleteInteraction() {
  WaitTimeBase_InteractionBehavior::DoCompleteInteraction();
  InvokeOnInteractionComplete(OwnTask());
  IsNeedInteraction = false;
}

bool WaitTime_InteractionBehavior::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  // Whatever the caller's list held is dropped, and the result is false when the step is not
  // needed.
  tasks.clear();
  if (IsNeedInteraction) tasks.push_back(OwnTask());
  return !tasks.empty();
}

}  // namespace Core::Interactable::InteractionBehavior
