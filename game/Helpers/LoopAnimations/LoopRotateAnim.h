#pragma once
// A continuous spin about a local axis while enabled, at `rotationSpeed` degrees per second of
// game time. A zero axis leaves the object as it is.
#include "engine/math/Vector.h"
#include "game/Helpers/LoopAnimations/LoopRotationBase.h"

class LoopRotateAnim : public LoopRotationBase {
 public:
  float rotationSpeed = 50.0f;
  Engine::Vector3 rotationAxis{0.0f};

 protected:
  Engine::Routine Spin() override;
};
