#pragma once
// A stand-in for the SDK's own start-up sequence until that is built: runs the remote configuration
// step and then reports the SDK and the advert SDK as initialised. No consent popup, advertising
// id, session, attribution or adverts yet.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace OrvantaSpace {

class OrvantaMinimalStartup : public Engine::Behaviour {
 public:
  // Runs when the application loads (the first scene is built).
  // The object outlives the first scene, so the routine can wait across the scene change.
  void Awake() override;

  // The flags are set however the configuration step ended, as the SDK falls back to its cached,
  // embedded or default configuration when its fetch fails.
  static Engine::Routine Run();
};

}  // namespace OrvantaSpace
