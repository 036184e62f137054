/*
 * Ties the progress bar and the countdown to the events of a timed step. Init hides both and
 * subscribes OnProgress, being needed shows them, and each progress event then refreshes them.
 * StartInteraction and StopInteraction switch the bar's bounce, and DoCompleteInteraction puts
 * both displays away.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Core::Interactable::InteractionBehavior {

void WaitTimeBase_InteractionBehavior::Init() {
  TimeInteractionBehaviorBase::Init();
  if (useProgressBar && waitTimeProgressBar) waitTimeProgressBar->HideImmediately();
  if (useTimer && timerUI) timerUI->gameObject()->SetActive(false);
  OnProgressChanged.Remove(this, &WaitTimeBase_InteractionBehavior::OnProgress);  // a second Init must not fill twice
  OnProgressChanged.Add(this, &WaitTimeBase_InteractionBehavior::OnProgress);
}

void WaitTimeBase_InteractionBehavior::OnDestroy() {
  OnProgressChanged.Remove(this, &WaitTimeBase_InteractionBehavior::OnProgress);
  TimeInteractionBehaviorBase::OnDestroy();
}

// Does not call the base: it sets the state flags and raises the start event itself, and the ticks
// wait for StartInteraction.
void WaitTimeBase_InteractionBehavior::DoNeedInteraction() {
  isComplete = false;
  interactionActive = true;
  OnStartInteraction.Invoke(this);
  if (useProgressBar && waitTimeProgressBar) {
    waitTimeProgressBar->ResetFill();
    waitTimeProgressBar->Show();
  }
  if (useTimer && timerUI) {
    // Written before the object is activated, so the text of an earlier run does not show.
    WriteTimer();
    timerUI->gameObject()->SetActive(true);
  }
}

void WaitTimeBase_InteractionBehavior::StartInteraction() {
  TimeInteractionBehaviorBase::StartInteraction();
  if (useProgressBar && waitTimeProgressBar) waitTimeProgressBar->StartBounce();
}

void WaitTimeBase_InteractionBehavior::StopInteraction() {
  TimeInteractionBehaviorBase::StopInteraction();
  if (useProgressBar && waitTimeProgressBar) waitTimeProgressBar->StopBounce();
}

void WaitTimeBase_InteractionBehavior::DoCompleteInteraction() {
  if (useProgressBar && waitTimeProgressBar) waitTimeProgressBar->Hide(true);
  if (useTimer && timerUI) timerUI->gameObject()->SetActive(false);
}

void WaitTimeBase_InteractionBehavior::OnProgress(float fraction) {
  // The tick length goes along with the fraction, as the next progress value is due about one tick
  // later.
  if (useProgressBar && waitTimeProgressBar) waitTimeProgressBar->Fill(interactionTimeTick, fraction);
  if (useTimer) WriteTimer();
}

// With 10 s in all and 7.4 s passed, 2.6 rounds up to "3", so "0" does not appear while time is
// left. An overshoot of less than a second also reads "0".
std::string WaitTimeBase_InteractionBehavior::RemainingSecondsText() const {
  return std::to_string(static_cast<long long>(std::ceil(interactionTime - interactionTimePassed)));
}

void WaitTimeBase_InteractionBehavior::WriteTimer() {
  if (timerUI) timerUI->SetText(RemainingSecondsText());
}

}  // namespace Core::Interactable::InteractionBehavior
