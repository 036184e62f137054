#include "game/Helpers/OnEnableAnimations/OnEnableScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Helpers::OnEnableAnimations {

void OnEnableScaleAnim::Awake() { SaveDefaultScale(); }

void OnEnableScaleAnim::OnEnable() {
  if (!animateToTarget) SetToStartScale();
  if (!useDelayBeforeAnimation) {
    PlayAnimation();
    return;
  }
  // Kept by nobody, so a disable lets it fire (on an inactive object too); it dies with the
  // component, since a destroyed component has nothing left to play.
  Engine::Tweening::DOVirtual::DelayedCall(delay, [this] { PlayAnimation(); }, true).AddGuard(*this);
}

void OnEnableScaleAnim::OnDisable() { scaleTween.Kill(false); }

void OnEnableScaleAnim::PlayAnimation() {
  scaleTween = Engine::Tweening::DOScale(*transform(), animateToTarget ? targetScale : defaultScale, duration)
                   .SetUpdate(useUnscaledTime)
                   .SetDelay(useDelayBeforeAnimation ? 0.0f : delay);
  if (useAnimationCurve) scaleTween.SetEase(curve);
  else scaleTween.SetEase(easyCurve);
}

void OnEnableScaleAnim::SaveDefaultScale() { defaultScale = transform()->localScale(); }

void OnEnableScaleAnim::SetToStartScale() { transform()->SetLocalScale(startScale); }

}  // namespace Helpers::OnEnableAnimations
