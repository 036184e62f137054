#pragma once
// A stepped spin while enabled: `rotationAxis` times `rotationAngle` degrees added to the world
// Euler angles every `tickDelay` seconds of game time.
#include "engine/math/Vector.h"
#include "game/Helpers/LoopAnimations/LoopRotationBase.h"

class LoopAngleRotateAnimation : public LoopRotationBase {
 public:
  // Degrees per tick, 1 to 360.
  float rotationAngle = 30.0f;
  float tickDelay = 0.05f;
  Engine::Vector3 rotationAxis{0.0f};

 protected:
  Engine::Routine Spin() override;
};
