/*
 * Remembers in two flags whether the step was started and whether the path finished, and completes
 * from whichever handler sets the second one. The path subscription lasts from Init to OnDestroy,
 * so a finish that comes before the need is not lost.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitPathComplete_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void WaitPathComplete_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (!pathBehavior) return;
  pathBehavior->OnComplete.Remove(this, &WaitPathComplete_InteractionBehavior::Path_OnComplete);
  pathBehavior->OnComplete.Add(this, &WaitPathComplete_InteractionBehavior::Path_OnComplete);
}

void WaitPathComplete_InteractionBehavior::Path_OnComplete() {
  isCompleted = true;
  // Before the start, only the flag is kept and DoNeedInteraction picks it up.
  if (isStartedBehavior) CompleteInteraction();
}

void WaitPathComplete_InteractionBehavior::DoNeedInteraction() {
  isStartedBehavior = true;
  if (isCompleted) CompleteInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
}

void WaitPathComplete_InteractionBehavior::CompleteInteraction() {
  // Both flags are cleared before the base completes, so a restart from there has to wait for a
  // new path finish.
  isStartedBehavior = false;
  isCompleted = false;
  InteractionBehaviorBase::CompleteInteraction();
}

void WaitPathComplete_InteractionBehavior::OnDestroy() {
  if (pathBehavior) pathBehavior->OnComplete.Remove(this, &WaitPathComplete_InteractionBehavior::Path_OnComplete);
  InteractionBehaviorBase::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
