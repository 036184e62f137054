#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween& ApplyPresetTail(Engine::Tweening::Tween& tween, const PresetTiming& timing,
                                         std::function<void()> onComplete) {
  tween.SetEase(timing.animationCurve.ToEase())
      .SetDelay(timing.delayTime)
      .OnComplete([callback = std::move(onComplete)] {
        if (callback) callback();
      });
  return tween;
}

Engine::Tweening::Tween PausedPresetTween(Engine::Tweening::Tween tween, const PresetTiming& timing,
                                          std::function<void()> onComplete) {
  ApplyPresetTail(tween, timing, std::move(onComplete));
  tween.Pause();
  return tween;
}

}  // namespace Features::SimpleAnimation::Presets
