#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Helpers/LoopAnimations/AnimationStart.h"

Engine::Transform* LoopScaleAnim::Target() const { return AnimationStart::TargetOrSelf(targetTransform, *this); }

void LoopScaleAnim::OnEnable() {
  if (!manualStart) waitRoutine_ = StartCoroutine(WaitAndPlay());
}

Engine::Routine LoopScaleAnim::WaitAndPlay() {
  co_await Engine::WaitForSeconds{delay};
  Play();
}

void LoopScaleAnim::OnDisable() {
  scaleTween.Kill(true);
  StopCoroutine(waitRoutine_);
  ResetScale();
}

void LoopScaleAnim::Play() {
  scaleTween = Engine::Tweening::DOScale(*Target(), targetScale, duration).SetEase(ease).SetLoops(-1, loopType);
}

void LoopScaleAnim::Stop() {
  scaleTween.Kill(true);
  ResetScale();
}

void LoopScaleAnim::ResetScale() { Target()->SetLocalScale(defaultScale); }

void LoopScaleAnim::Test() {
  scaleTween.Kill(true);
  ResetScale();
  Play();
}
