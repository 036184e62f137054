#pragma once
// The parameters of a scale tween that a feature builds itself; `TCurve` is its easing (a named
// ease in most fields, a curve in a few). Every field starts at zero unless `Start` says
// otherwise: the owner gives the values.
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"
#include "game/Features/SimpleAnimation/Helpers/PresetStart.h"

template <class TCurve, class Start = ZeroPresetStart>
struct DoScalePreset {
  Engine::Vector3 scale{Start::vector};
  bool isRelativeValue = false;
  float duration = Start::duration;
  TCurve easing = Start::template Easing<TCurve>();
  float delay = Start::delay;
  int loopCount = Start::loopCount;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
};
