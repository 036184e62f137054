#include "game/Core/Income/WhirlpoolPullResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

std::vector<Engine::Vector3> WhirlpoolPullResourceItemAnimation::CalculateSpiralPath(
    const Engine::Vector3& center, const Engine::Vector3& startMovePoint, float radius, int turns) const {
  return SpiralPath(center, startMovePoint, radius, turns, pointsPerTurn);
}

void WhirlpoolPullResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                                       Callback onComplete) {
  SpiralMove(currentTransform, target, std::move(onComplete));
}

void WhirlpoolPullResourceItemAnimation::SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target,
                                                    Callback onComplete) {
  if (!currentTransform) return;
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  currentTransform->SetParent(target, true);
  auto path = CalculateSpiralPath(Engine::Vector3(0.0f), currentTransform->position(), spiralRadius, spiralTurns);
  Engine::Ptr<Engine::Transform> mover(currentTransform);
  auto sequence = Engine::Tweening::DOTween::Sequence().SetTarget(currentTransform);
  sequence.Append(Engine::Tweening::DOLocalPath(*currentTransform, std::move(path), spendMoveTime,
                                                Engine::PathType::CatmullRom, 10)
                      .SetEase(Engine::Tweening::Ease::Linear));
  sequence.Join(Engine::Tweening::DOScale(*currentTransform, endScale, spendMoveTime).SetEase(Engine::Tweening::Ease::InQuad));
  sequence.OnComplete([mover, onComplete = std::move(onComplete)] {
    if (mover) mover->SetParent(nullptr, true);
    if (onComplete) onComplete();
  });
  sequence.Play();
}

void WhirlpoolPullResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
