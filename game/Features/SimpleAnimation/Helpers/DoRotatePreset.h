#pragma once
// The parameters of a rotation tween that a feature builds itself; `TCurve` is its easing. Every
// field starts at zero.
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

template <class TCurve>
struct DoRotatePreset {
  Engine::Vector3 rotation{0.0f};
  bool isRelativeValue = false;
  float duration = 0.0f;
  TCurve easing{};
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  float delay = 0.0f;
};
