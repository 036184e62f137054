#pragma once
// The parameters of a shake that a feature builds itself; `TCurve` is its easing. Every field
// starts at zero.
#include "engine/math/Vector.h"

template <class TCurve>
struct DoShakePreset {
  Engine::Vector3 strength{0.0f};
  float duration = 0.0f;
  float delay = 0.0f;
  int vibrato = 0;
  float elasticity = 0.0f;
  float timeout = 0.0f;
  TCurve easing{};
};
