#pragma once
// A decorative turn of the window's art: full turns about `axis`, each cycle between `time.x` and
// `time.y` seconds long, on real time.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class Rotator : public Engine::Component {
 public:
  Engine::Vector3 axis{0.0f, 0.0f, 1.0f};
  Engine::Vector2 time{1.0f, 1.0f};
  Engine::AnimationCurve curva = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Loop();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
