#include "game/Features/SimpleAnimation/OnEnableMoveAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

void OnEnableMoveAnim::PlayAnimation(std::function<void()> callback) {
  Engine::Transform* moved = target ? target.get() : transform();
  move_.Kill(false);
  move_ = Engine::Tweening::DOLocalMove(*moved, moved->localPosition() + offset, duration)
              .SetDelay(delay)
              .SetEase(ease.ToEase())
              .SetLink(*gameObject())
              .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
              });
}

}  // namespace Features::SimpleAnimation
