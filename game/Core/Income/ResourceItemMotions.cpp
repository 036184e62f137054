#include "game/Core/Income/ResourceItemMotions.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

void PushMotion::PlayPush(Engine::Transform& mover, const Engine::Vector3& from,
                          ResourceItemAnimation::Callback then) const {
  ResourceItemAnimation::RandomRotate(mover, pushRandomTime, pushRotateCurve);
  ResourceItemAnimation::RandomScale(mover, pushRandomScale, pushRandomTime, pushScaleCurve);
  ResourceItemAnimation::RandomMove(mover, from, pushMinMaxRange, pushRandomTime, pushMoveCurve, sphereHeight,
                                    std::move(then));
}

ResourceItemAnimation::SpendJumpSettings SpendJumpMotion::JumpSettings() const {
  return {spendRandomScale, spendRandomTime, spendMinMaxRange, spendScaleCurve, spendRotateCurve, spendJumpCurve, spendHeight};
}

void SpendJumpMotion::PlaySpendJump(Engine::Transform* mover, Engine::Transform* target,
                                    ResourceItemAnimation::Callback onComplete, NextStep next) const {
  if (!mover) return;
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  Engine::Ptr<Engine::Transform> heldMover(mover), heldTarget(target);
  ResourceItemAnimation::SpendJump(*mover, target->position(), JumpSettings(),
                                   [heldMover, heldTarget, next = std::move(next), onComplete = std::move(onComplete)] {
                                     if (heldMover) next(heldMover.get(), heldTarget.get(), onComplete);
                                   });
}

std::vector<Engine::Vector3> WhirlpoolMotion::CalculateSpiralPath(const Engine::Vector3& center,
                                                                  const Engine::Vector3& startMovePoint, float radius,
                                                                  int turns) const {
  return ResourceItemAnimation::SpiralPath(center, startMovePoint, radius, turns, pointsPerTurn);
}

void WhirlpoolMotion::PlaySpiral(Engine::Transform& mover, const std::function<Engine::Tweening::Tween()>& makePath,
                                 ResourceItemAnimation::Callback onComplete) const {
  auto sequence = Engine::Tweening::DOTween::Sequence().SetTarget(&mover);
  sequence.Append(makePath().SetEase(Engine::Tweening::Ease::Linear));
  sequence.Join(Engine::Tweening::DOScale(mover, endScale, spendMoveTime).SetEase(Engine::Tweening::Ease::InQuad));
  sequence.OnComplete(std::move(onComplete));
  sequence.Play();
}

}  // namespace Core::Income
