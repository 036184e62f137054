#include "game/Core/Income/PushResourceItemAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Income {

void PushResourceItemAnimation::PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target,
                                              Callback onComplete) {
  if (!currentTransform) return;
  PlayPush(*currentTransform, target ? target->position() : currentTransform->position(), std::move(onComplete));
}

void PushResourceItemAnimation::StopAnimation(Engine::Transform* currentTransform) {
  if (currentTransform) Engine::Tweening::DOKill(*currentTransform, false);
}

}  // namespace Core::Income
