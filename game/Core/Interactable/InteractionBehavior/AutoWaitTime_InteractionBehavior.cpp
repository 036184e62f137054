/*
 * Runs a wait whose start, loop sound and end hang on isProcess. The flag goes up only after
 * StartInteraction has returned and comes down before the base class completes the step. The loop
 * sound is despawned on completion, on destruction and on a stop that gets past the flag.
 */
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"

#include "game/Core/Audio/AudioExtensions.h"

namespace Core::Interactable::InteractionBehavior {

void AutoWaitTime_InteractionBehavior::DoNeedInteraction() {
  if (isProcess) return;
  WaitTimeBase_InteractionBehavior::DoNeedInteraction();
  // Has to run while isProcess is still false, because StartInteraction returns at once when it is
  // set.
  StartInteraction();
  // A run that completed inside its start is over already; marking it under way would refuse
  // every later need.
  if (!isComplete) isProcess = true;
}

void AutoWaitTime_InteractionBehavior::StartInteraction() {
  if (isProcess) return;
  processLoopSound = ::Audio::AudioExtensions::Play(sounds, transform());
  WaitTimeBase_InteractionBehavior::StartInteraction();
}

void AutoWaitTime_InteractionBehavior::StopInteraction() {
  if (isProcess) return;
  DespawnSound();
  WaitTimeBase_InteractionBehavior::StopInteraction();
}

void AutoWaitTime_InteractionBehavior::CompleteInteraction() {
  DespawnSound();
  isProcess = false;
  WaitTimeBase_InteractionBehavior::CompleteInteraction();
}

void AutoWaitTime_InteractionBehavior::DespawnSound() {
  if (processLoopSound) processLoopSound->Despawn();
  // Forgotten here so that a later call, such as OnDestroy after a completed run, does not despawn
  // it again.
  processLoopSound = nullptr;
}

void AutoWaitTime_InteractionBehavior::OnDestroy() {
  DespawnSound();
  WaitTimeBase_InteractionBehavior::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
