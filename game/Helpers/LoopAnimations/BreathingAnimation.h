#pragma once
// A breathing scale: the scale recorded at the first start plus sin(time x breathSpeed) x
// scaleAmount on every axis, set every frame while enabled.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class BreathingAnimation : public Engine::Behaviour {
 public:
  // Radians per second.
  float breathSpeed = 1.5f;
  float scaleAmount = 0.05f;

  Engine::Vector3 initialScale{1.0f};

 protected:
  void Start() override;
  void Update() override;
};
