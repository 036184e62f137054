#pragma once
// The parameters of a rotation tween that a feature builds itself; `TCurve` is its easing. Every
// field starts at zero unless `Start` says otherwise.
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"
#include "game/Features/SimpleAnimation/Helpers/PresetStart.h"

template <class TCurve, class Start = ZeroPresetStart>
struct DoRotatePreset {
  Engine::Vector3 rotation{Start::vector};
  bool isRelativeValue = false;
  float duration = Start::duration;
  TCurve easing = Start::template Easing<TCurve>();
  int loopCount = Start::loopCount;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  float delay = Start::delay;
};
