#include "game/Core/Income/SpendResourceItemAnimation.h"

#include "engine/core/Transform.h"

namespace Core::Income {

void SpendResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                               Callback onComplete) {
  PlaySpendJump(currentTransform, target, std::move(onComplete),
                [this](Engine::Transform* mover, Engine::Transform* heldTarget, Callback then) {
                  MoveToTarget(mover, heldTarget, spendMoveTime, spendMoveCurve, std::move(then));
                });
}

void SpendResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
