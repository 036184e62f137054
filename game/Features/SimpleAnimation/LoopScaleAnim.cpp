#include "game/Features/SimpleAnimation/LoopScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

void LoopScaleAnim::Awake() {
  if (!target) target = transform();
  startScale = target->localScale();
}

void LoopScaleAnim::Play() {
  if (!target) return;
  loopTween.Kill(false);
  target->SetLocalScale(startScale);
  loopTween = Engine::Tweening::DOScale(*target, targetScale, duration).SetEase(ease).SetLoops(-1, loopType);
}

void LoopScaleAnim::Stop() {
  loopTween.Complete();
  loopTween.Kill(false);
  if (target) target->SetLocalScale(startScale);
}

}  // namespace Features::SimpleAnimation
