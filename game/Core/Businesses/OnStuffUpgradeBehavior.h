#pragma once
// The animation that runs with an equipment upgrade. Places hand it the customers that
// stand by the equipment so they are animated with it. Only the hand-over lives here so far; the
// animation itself belongs to the upgrade system.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core {

class OnStuffUpgradeBehavior : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> animatedTarget;
  std::vector<Engine::Ptr<Engine::Transform>> showWhileUpgrade;
  std::vector<Engine::Ptr<Engine::Transform>> hideWhileUpgrade;

  virtual void Setup(Engine::Transform* target, std::vector<Engine::Ptr<Engine::Transform>> show,
                     std::vector<Engine::Ptr<Engine::Transform>> hide) {
    animatedTarget = target;
    showWhileUpgrade = std::move(show);
    hideWhileUpgrade = std::move(hide);
  }
};

}  // namespace Core
