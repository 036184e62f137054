#include "game/Core/Income/WhirlpoolSpendResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

void WhirlpoolSpendResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                                        Callback onComplete) {
  PlaySpendJump(currentTransform, target, std::move(onComplete),
                [this](Engine::Transform* mover, Engine::Transform* heldTarget, Callback then) {
                  SpiralMove(mover, heldTarget, std::move(then));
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
  PlaySpiral(*currentTransform,
             [this, currentTransform, &path] {
               return Engine::Tweening::DOPath(*currentTransform, std::move(path), spendMoveTime,
                                             Engine::PathType::CatmullRom, 10);
             },
             std::move(onComplete));
}

void WhirlpoolSpendResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
