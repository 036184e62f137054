#include "game/Core/Income/WhirlpoolSpendResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

std::vector<Engine::Vector3> WhirlpoolSpendResourceItemAnimation::CalculateSpiralPath(
    const Engine::Vector3& center, const Engine::Vector3& startMovePoint, float radius, int turns) const {
  return SpiralPath(center, startMovePoint, radius, turns, pointsPerTurn);
}

void WhirlpoolSpendResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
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
              if (mover) SpiralMove(mover.get(), heldTarget.get(), onComplete);
            });
}

void WhirlpoolSpendResourceItemAnimation::SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target,
                                                     Callback onComplete) {
  if (!currentTransform) return;
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  auto path = CalculateSpiralPath(target->position(), currentTransform->position(), spiralRadius, spiralTurns);
  auto sequence = Engine::Tweening::DOTween::Sequence().SetTarget(currentTransform);
  sequence.Append(Engine::Tweening::DOPath(*currentTransform, std::move(path), spendMoveTime,
                                           Engine::PathType::CatmullRom, 10)
                      .SetEase(Engine::Tweening::Ease::Linear));
  sequence.Join(Engine::Tweening::DOScale(*currentTransform, endScale, spendMoveTime).SetEase(Engine::Tweening::Ease::InQuad));
  sequence.OnComplete(std::move(onComplete));
  sequence.Play();
}

void WhirlpoolSpendResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
