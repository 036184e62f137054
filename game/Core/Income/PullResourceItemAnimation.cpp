#include "game/Core/Income/PullResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

void PullResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                              Callback onComplete) {
  if (!currentTransform) return;
  MoveToTarget(currentTransform, target, pullTime, pullMoveCurve, std::move(onComplete));
  Engine::Tweening::DOScale(*currentTransform, pullScale, pullTime).SetEase(pullScaleCurve);
}

void PullResourceItemAnimation::StopAnimation(Engine::Transform* /*currentTransform*/) {}

}  // namespace Core::Income
