#pragma once
// Scales its object in when it is enabled: from `startScale` back to its own scale, or from the
// present scale to `targetScale`. Subclasses extend the creation step and the play.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Helpers::OnEnableAnimations {

class OnEnableScaleAnim : public Engine::Behaviour {
 public:
  bool animateToTarget = false;
  Engine::Vector3 startScale{0.0f};
  Engine::Vector3 targetScale{0.0f};
  float duration = 0.0f;
  // true: `delay` is waited by a separate delayed call (which a disable does not cancel).
  bool useDelayBeforeAnimation = false;
  float delay = 0.0f;
  bool useAnimationCurve = true;
  Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Tweening::Ease easyCurve = Engine::Tweening::Ease::Unset;
  bool useUnscaledTime = false;

  Engine::Vector3 defaultScale{1.0f};
  Engine::Tweening::Tween scaleTween;

  virtual void PlayAnimation();
  void SaveDefaultScale();
  void SetToStartScale();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Helpers::OnEnableAnimations
