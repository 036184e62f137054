#include "game/Core/Income/WhirlpoolPullResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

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
  PlaySpiral(*currentTransform,
             [this, currentTransform, &path] {
               return Engine::Tweening::DOLocalPath(*currentTransform, std::move(path), spendMoveTime,
                                             Engine::PathType::CatmullRom, 10);
             },
             [mover, onComplete = std::move(onComplete)] {
               if (mover) mover->SetParent(nullptr, true);
               if (onComplete) onComplete();
             });
}

void WhirlpoolPullResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
