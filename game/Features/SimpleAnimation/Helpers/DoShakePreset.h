#pragma once
// The parameters of a shake that a feature builds itself; `TCurve` is its easing. Every field
// starts at zero unless `Start` says otherwise.
#include "engine/math/Vector.h"
#include "game/Features/SimpleAnimation/Helpers/PresetStart.h"

template <class TCurve, class Start = ZeroPresetStart>
struct DoShakePreset {
  Engine::Vector3 strength{Start::vector};
  float duration = Start::duration;
  float delay = Start::delay;
  int vibrato = Start::vibrato;
  float elasticity = Start::elasticity;
  float timeout = Start::timeout;
  TCurve easing = Start::template Easing<TCurve>();
};
