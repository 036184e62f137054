#pragma once
// Switches every blob shadow on or off at once (the lower graphics presets use blob shadows in
// place of real ones). Shadows enabled later follow the stored flag.
#include <vector>

#include "engine/core/Object.h"

class SimpleShadow;

class SimpleShadowController {
 public:
  static bool SimpleShadowsEnabled() { return simpleShadowsEnabled; }
  static void SetSimpleShadowsEnabled(bool value);

  static void Register(SimpleShadow* shadow);
  static void Unregister(SimpleShadow* shadow);

  // Every enabled shadow. Weak references: a shadow whose world went away without disabling it
  // reads as absent and is skipped.
  static inline std::vector<Engine::Ptr<SimpleShadow>> shadows;
  static inline bool simpleShadowsEnabled = false;
};
