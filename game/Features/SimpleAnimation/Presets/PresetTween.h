#pragma once
// What every simple-animation preset shares: its authored timing, and the tail it gives the tween
// it builds: the preset's ease, then its delay (a drawn delay is drawn here, after the duration the
// caller drew), and the end step (the caller's own end work, which may be empty). A preset adds
// only its tween and its own start and end work.
#include <functional>

#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"

namespace Features::SimpleAnimation::Presets {

// The timing every simple-animation preset is authored with; drawn anew at every tween.
struct PresetTiming {
  Helpers::ChangableFloat delayTime;
  Helpers::ChangableFloat animationTime{0.3f};
  Helpers::ChangableCurve animationCurve;
};

// The tail, for a tween that is a step of the caller's own sequence.
Engine::Tweening::Tween& ApplyPresetTail(Engine::Tweening::Tween& tween, const PresetTiming& timing,
                                         std::function<void()> onComplete);
// The tail, and paused until its owner plays it.
Engine::Tweening::Tween PausedPresetTween(Engine::Tweening::Tween tween, const PresetTiming& timing,
                                          std::function<void()> onComplete);

}  // namespace Features::SimpleAnimation::Presets
