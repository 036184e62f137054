#pragma once
// A chain step that tells assistants a patient waits at the ambulance, and completes at once.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"

namespace Core::Locations::HS_Hospital {

class AmbulanceTrackSpawnerInvoke_InteractionBehavior : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  Engine::Ptr<AmbulanceTrackSpawner> ambulanceTrackSpawner;

  void DoNeedInteraction() override;
};

}  // namespace Core::Locations::HS_Hospital
