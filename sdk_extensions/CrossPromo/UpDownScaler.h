#pragma once
// A decorative pulse: after a random first wait the object grows by `scaleAmplitude` and back,
// one full pulse every `scaleTime` seconds.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class UpDownScaler : public Engine::Component {
 public:
  Engine::Vector2 randomStartTime{0.0f, 0.0f};
  Engine::Vector3 scaleAmplitude{0.1f, 0.1f, 0.1f};
  float scaleTime = 1.0f;
  Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 startScale{};
  Engine::Vector3 finishScale{};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Loop();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
