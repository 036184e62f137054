#pragma once
// The parameters of a scale tween that a feature builds itself; `TCurve` is its easing (a named
// ease in most fields, a curve in a few). Every field starts at zero: the owner gives the values.
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

template <class TCurve>
struct DoScalePreset {
  Engine::Vector3 scale{0.0f};
  bool isRelativeValue = false;
  float duration = 0.0f;
  TCurve easing{};
  float delay = 0.0f;
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
};
