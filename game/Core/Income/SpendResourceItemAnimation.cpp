#include "game/Core/Income/SpendResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

void SpendResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                               Callback onComplete) {
  if (!currentTransform) return;
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  Engine::Ptr<Engine::Transform> mover(currentTransform), heldTarget(target);
  SpendJump(*currentTransform, target->position(),
            {spendRandomScale, spendRandomTime, spendMinMaxRange, spendScaleCurve, spendRotateCurve, spendJumpCurve, spendHeight},
            [this, mover, heldTarget, onComplete = std::move(onComplete)] {
              if (mover) MoveToTarget(mover.get(), heldTarget.get(), spendMoveTime, spendMoveCurve, onComplete);
            });
}

void SpendResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
