#include "game/Helpers/LoopAnimations/LoopMoveAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void LoopMoveAnim::Awake() { startPosition = Target()->localPosition(); }

void LoopMoveAnim::OnEnable() {
  if (manualStart) return;
  StartAfterRandomDelay([this] { PlayAnimation(); });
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
