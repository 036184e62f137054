#include "game/Helpers/LoopAnimations/LoopMoveAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

Engine::Transform* LoopMoveAnim::Target() const { return targetTransform ? targetTransform.get() : transform(); }

void LoopMoveAnim::Awake() { startPosition = Target()->localPosition(); }

void LoopMoveAnim::OnEnable() {
  if (manualStart) return;
  const float wait = Engine::Random::presentation().Range(randomDelay.x, randomDelay.y);
  delayTween = Engine::Tweening::DOVirtual::DelayedCall(wait, [this] { PlayAnimation(); }, true).AddGuard(*this);
}

void LoopMoveAnim::OnDisable() {
  delayTween.Kill(false);
  StopAnimation();
}

void LoopMoveAnim::PlayAnimation() {
  Engine::Transform* target = Target();
  moveTween = Engine::Tweening::DOLocalMove(*target, target->localPosition() + offset, duration)
                  .SetEase(ease)
                  .SetLoops(-1, loopType);
}

void LoopMoveAnim::StopAnimation() {
  moveTween.Kill(false);
  Target()->SetLocalPosition(startPosition);
}

void LoopMoveAnim::Test() {
  StopAnimation();
  PlayAnimation();
}
