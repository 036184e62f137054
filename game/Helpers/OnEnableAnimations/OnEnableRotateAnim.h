#pragma once
// Turns its object when it is enabled: to `rotation`, or from `rotation` back to the rotation it
// was enabled with. The turn goes between orientations, so whole turns are not played.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class OnEnableRotateAnim : public Engine::Behaviour {
 public:
  // Euler angles in degrees.
  Engine::Vector3 rotation{0.0f};
  float duration = 0.0f;
  float delay = 0.0f;
  Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  bool useAnimationCurve = true;
  bool useUnscaledTime = false;
  bool rotateToStartValue = false;

  Engine::Tweening::Tween rotateTween;
  Engine::Vector3 startRotation{0.0f};

  void PlayAnimation();

 protected:
  void OnEnable() override;
  void OnDisable() override { rotateTween.Kill(false); }
};
