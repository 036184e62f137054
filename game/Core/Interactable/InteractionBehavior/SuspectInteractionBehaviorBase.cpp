/*
 * Times one watched step: its start event launches a delayed routine and its completion event
 * stops it, so SuspicionConfirmed runs once waitTime passes with neither a completion nor a new
 * start. In both outcomes the state is written after the virtual hook, so a subclass that reads
 * CurrentState inside a hook still sees the previous state.
 */
#include "game/Core/Interactable/InteractionBehavior/SuspectInteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

void SuspectInteractionBehaviorBase::OnEnable() {
  watched = suspiciousBehavior;
  if (!watched) return;
  watched->OnStartInteraction.Add(this, &SuspectInteractionBehaviorBase::Behavior_OnStartInteraction);
  watched->OnCompleteInteraction.Add(this, &SuspectInteractionBehaviorBase::Behavior_OnCompleteInteraction);
}

void SuspectInteractionBehaviorBase::OnDisable() {
  if (!watched) return;
  watched->OnStartInteraction.Remove(this, &SuspectInteractionBehaviorBase::Behavior_OnStartInteraction);
  watched->OnCompleteInteraction.Remove(this, &SuspectInteractionBehaviorBase::Behavior_OnCompleteInteraction);
  watched = nullptr;
}

void SuspectInteractionBehaviorBase::Behavior_OnStartInteraction(InteractionBehaviorBase*) {
  // A repeated start begins the wait again from zero; without this stop, two routines could
  // confirm the same run.
  StopCoroutine(waitRoutine);
  currentState = SuspectState::Wait;
  waitRoutine = StartCoroutine(WaitRoutine());
}

void SuspectInteractionBehaviorBase::Behavior_OnCompleteInteraction(InteractionBehaviorBase*) {
  StopCoroutine(waitRoutine);
  BehaviorComplete();
  currentState = SuspectState::Default;
}

Engine::Routine SuspectInteractionBehaviorBase::WaitRoutine() {
  co_await Engine::WaitForSeconds{waitTime};
  SuspicionConfirmed();
  currentState = SuspectState::Confirmed;
}

}  // namespace Core::Interactable::InteractionBehavior
