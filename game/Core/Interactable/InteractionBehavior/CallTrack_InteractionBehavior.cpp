/*
 * Looks the spawner up once in Init, asks it for a car on each need, and completes in the same
 * call whatever comes of the request.
 */
#include "game/Core/Interactable/InteractionBehavior/CallTrack_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void CallTrack_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  trackSpawner = trackSpawner_editor ? trackSpawner_editor->GetComponent<Core::TrafficSystem::ITrackSpawner>() : nullptr;
}

void CallTrack_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (trackSpawner) trackSpawner->TryToSpawnCar();
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
