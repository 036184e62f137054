#include "game/Helpers/OnEnableAnimations/OnEnableRotateAnim.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

void OnEnableRotateAnim::OnEnable() {
  startRotation = transform()->localEulerAngles();
  PlayAnimation();
}

void OnEnableRotateAnim::PlayAnimation() {
  Engine::Vector3 end = rotation;
  if (rotateToStartValue) {
    transform()->SetLocalEulerAngles(rotation);
    end = startRotation;
  }
  rotateTween = Engine::Tweening::DOLocalRotateQuaternion(*transform(), Engine::Euler(end), duration)
                    .SetUpdate(useUnscaledTime)
                    .SetDelay(delay);
  if (useAnimationCurve) rotateTween.SetEase(curve);
  else rotateTween.SetEase(ease);
}
