#include "game/Helpers/LoopAnimations/AnimationStart.h"

#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"

namespace AnimationStart {

Engine::Tweening::Tween PlayAfterRandomDelay(const Engine::Behaviour& owner, Engine::Vector2 range,
                                             std::function<void()> play) {
  const float wait = Engine::Random::presentation().Range(range.x, range.y);
  return Engine::Tweening::DOVirtual::DelayedCall(wait, std::move(play), true).AddGuard(owner);
}

}  // namespace AnimationStart
