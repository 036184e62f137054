#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawnerInvoke_InteractionBehavior.h"

namespace Core::Locations::HS_Hospital {

void AmbulanceTrackSpawnerInvoke_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (ambulanceTrackSpawner) ambulanceTrackSpawner->InvokeOnSpawned();
  CompleteInteraction();
}

}  // namespace Core::Locations::HS_Hospital
