#include "game/Helpers/TriggerAnimations/TriggerScaleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Helpers/TriggerAnimations/TriggeredTween.h"

void TriggerScaleAnimation::SaveDefaultScale() {
  if (targetTransform) defaultScale = targetTransform->localScale();
}

void TriggerScaleAnimation::ScaleToTargetValue() {
  ScaleTo(targetScale, scaleToTargetTime, scaleToTargetDelay, scaleToTargetCurve, onTargetScaleStart,
          onTargetScaleComplete);
}

void TriggerScaleAnimation::ScaleToDefaultValue() {
  ScaleTo(defaultScale, scaleToDefaultTime, scaleToDefaultDelay, scaleToDefaultCurve, onDefaultScaleStart,
          onDefaultScaleComplete);
}

void TriggerScaleAnimation::ScaleTo(const Engine::Vector3& scale, float time, float delay,
                                    const Engine::AnimationCurve& curve, Engine::Event<>& onStart,
                                    Engine::Event<>& onComplete) {
  scaleTween.Kill(false);
  // Without a target there is nothing to scale; the request is still announced.
  if (!targetTransform) {
    onStart.Invoke();
    return;
  }
  scaleTween = TriggeredTween::Start(Engine::Tweening::DOScale(*targetTransform, scale, time), *this, delay, curve,
                                     useUnscaledTime, onStart, onComplete);
}
