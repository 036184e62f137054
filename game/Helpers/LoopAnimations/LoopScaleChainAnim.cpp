#include "game/Helpers/LoopAnimations/LoopScaleChainAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void LoopScaleChainAnim::OnEnable() {
  // Once per life: later enables restore the first scales.
  if (!isStartScaleSaved) {
    startScales.clear();
    for (const auto& target : targetTransforms) startScales.push_back(target ? target->localScale() : Engine::Vector3(1.0f));
    isStartScaleSaved = true;
  }
  delayedTween = Engine::Tweening::DOVirtual::DelayedCall(scalePreset.delay, [this] { PlayAnimation(); }).AddGuard(*this);
}

void LoopScaleChainAnim::OnDisable() {
  delayedTween.Kill(false);
  sequence.Kill(true);
  for (size_t i = 0; i < targetTransforms.size() && i < startScales.size(); ++i)
    if (targetTransforms[i]) targetTransforms[i]->SetLocalScale(startScales[i]);
}

void LoopScaleChainAnim::PlayAnimation() {
  sequence.Kill(true);
  sequence = Engine::Tweening::DOTween::Sequence();
  for (const auto& target : targetTransforms)
    if (target) sequence.Append(Engine::Tweening::DOScale(*target, scalePreset.scale, scalePreset.duration));
  sequence.SetEase(scalePreset.easing).SetUpdate(false).SetLoops(scalePreset.loopCount, scalePreset.loopType);
  sequence.Play();
}

void LoopScaleChainAnim::Test() {
  OnDisable();
  PlayAnimation();
}
