#pragma once
// A floating bob: the position recorded at the first start plus `amplitude` x sin(time x
// frequency x 2 pi) upwards, set every frame while enabled.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class FloatingAnimation : public Engine::Behaviour {
 public:
  // Local units.
  float amplitude = 10.0f;
  // Cycles per second.
  float frequency = 1.0f;

  Engine::Vector3 startPos{0.0f};

 protected:
  void Start() override;
  void Update() override;
};
