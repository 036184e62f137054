#include "game/Helpers/LoopAnimations/LoopGradientAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

Engine::UI::UIGradient* LoopGradientAnim::Gradient() {
  if (!targetGradient) targetGradient = GetComponent<Engine::UI::UIGradient>();
  return targetGradient.get();
}

float LoopGradientAnim::SaveStartValue() {
  if (Engine::UI::UIGradient* gradient = Gradient()) starValue = gradient->rotation;
  return starValue;
}

void LoopGradientAnim::SetGradientValue(float value) {
  if (Engine::UI::UIGradient* gradient = Gradient()) gradient->rotation = value;
}

void LoopGradientAnim::OnEnable() {
  if (manualStart) return;
  delayTween = Engine::Tweening::DOVirtual::DelayedCall(delay, [this] { PlayAnimation(); }, true).AddGuard(*this);
}

void LoopGradientAnim::PlayAnimation() {
  currentValue = starValue;
  loopTween = Engine::Tweening::TweenTargets::Value(
                  *this, [this] { return currentValue; }, [this](float v) { currentValue = v; }, targetValue, duration)
                  .SetEase(ease)
                  .SetLoops(-1, loopType)
                  .OnUpdate([this] { SetGradientValue(currentValue); })
                  .OnComplete([this] { SetGradientValue(targetValue); });
}

void LoopGradientAnim::StopAnimation() {
  delayTween.Kill(false);
  loopTween.Kill(false);
  SetGradientValue(starValue);
}

void LoopGradientAnim::Test() {
  StopAnimation();
  PlayAnimation();
}
