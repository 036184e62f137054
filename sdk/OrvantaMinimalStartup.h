#pragma once
// A stand-in for the SDK's own start-up sequence until that is built: takes the embedded remote
// configuration as the game's configuration and reports the SDK and the advert SDK as initialised.
// No consent popup, advertising id, configuration fetch, session, attribution or adverts yet.
#include <string>

#include "engine/core/Component.h"

namespace OrvantaSpace {

class OrvantaMinimalStartup : public Engine::Behaviour {
 public:
  // The "game_config" section the application ships with, as record JSON.
  std::string embeddedConfigJson;

  // Runs when the application loads (the first scene is built).
  void Awake() override { Run(embeddedConfigJson); }

  // A text that does not parse is logged and leaves the configuration empty; the flags are set
  // either way, as the real SDK falls back to its defaults when its fetch fails.
  static void Run(const std::string& embeddedConfig);
};

}  // namespace OrvantaSpace
