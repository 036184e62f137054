#pragma once
// The first scene's only component: loads the boot scene in place of the first scene.
#include "engine/core/Component.h"

namespace Infrastructure {

class Bootstrap : public Engine::Behaviour {
 public:
  static constexpr const char* kBootSceneName = "Boot";
  void Awake() override;
};

}  // namespace Infrastructure
