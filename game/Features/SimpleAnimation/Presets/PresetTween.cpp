#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween& ApplyPresetTail(Engine::Tweening::Tween& tween, const Helpers::ChangableCurve& curve,
                                         const Helpers::ChangableFloat& delay, std::function<void()> onComplete) {
  tween.SetEase(curve.ToEase()).SetDelay(delay).OnComplete([callback = std::move(onComplete)] {
    if (callback) callback();
  });
  return tween;
}

Engine::Tweening::Tween PausedPresetTween(Engine::Tweening::Tween tween, const Helpers::ChangableCurve& curve,
                                          const Helpers::ChangableFloat& delay, std::function<void()> onComplete) {
  ApplyPresetTail(tween, curve, delay, std::move(onComplete));
  tween.Pause();
  return tween;
}

}  // namespace Features::SimpleAnimation::Presets
