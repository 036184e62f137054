#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"

#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween ScalePreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  target.SetLocalScale(startScale);
  Engine::Tweening::Tween tween = Engine::Tweening::DOScale(target, targetScale, animationTime)
                                      .SetEase(animationCurve.ToEase())
                                      .SetDelay(delayTime)
                                      .OnComplete([callback = std::move(onAnimationEndCallback)] {
                                        if (callback) callback();
                                      });
  tween.Pause();
  return tween;
}

}  // namespace Features::SimpleAnimation::Presets
