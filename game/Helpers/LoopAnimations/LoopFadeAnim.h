#pragma once
// Pulses an image's alpha between its own and `targetAlpha` for as long as it is enabled.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Helpers::LoopAnimations {

class LoopFadeAnim : public Engine::Behaviour {
 public:
  // The object's own image when empty.
  Engine::Ptr<Engine::UI::Image> targetImage;
  // 0..1; validation reads a value above 1 as a percentage.
  float targetAlpha = 0.0f;
  float duration = 0.0f;
  Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  Engine::Tweening::Tween fadeTween;
  Engine::Color startColor = Engine::Color::white();

  void PlayAnimation();
  void Test();
  void OnValidate();

 protected:
  void Awake() override;
  void OnEnable() override { PlayAnimation(); }
  // The colour stays where it is until the next enable resets it.
  void OnDisable() override { fadeTween.Kill(false); }

 private:
  Engine::UI::Image* Image();
};

}  // namespace Helpers::LoopAnimations
