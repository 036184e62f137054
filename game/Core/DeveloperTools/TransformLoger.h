#pragma once
// A developer aid: logs its object's activation and, every frame, its world position, world
// rotation and local scale. One line per frame, so it is for short investigations only.
#include "engine/core/Component.h"

namespace Core {

class TransformLoger : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Core
