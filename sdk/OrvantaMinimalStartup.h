#pragma once
// A stand-in for the SDK's own start-up sequence until that is built: applies the cached or embedded
// remote configuration and reports the SDK and the advert SDK as initialised.
// No consent popup, advertising id, configuration fetch, session, attribution or adverts yet.
#include "engine/core/Component.h"

namespace OrvantaSpace {

class OrvantaMinimalStartup : public Engine::Behaviour {
 public:
  // Runs when the application loads (the first scene is built).
  void Awake() override { Run(); }

  // The flags are set either way, as the real SDK falls back to its defaults when its fetch fails.
  static void Run();
};

}  // namespace OrvantaSpace
