#pragma once
// The parameters of a scale punch that a feature builds itself; `TCurve` is its easing, left at
// its zero value (for a named ease: unset, the tween's own) unless the owner sets it.
#include "engine/math/Vector.h"

template <class TCurve>
struct DoScalePunchPreset {
  Engine::Vector3 punch{0.0f};
  float duration = 0.0f;
  int vibrato = 0;
  float elasticity = 0.0f;
  TCurve easing{};

  DoScalePunchPreset() = default;
  DoScalePunchPreset(const Engine::Vector3& punch_, float duration_, int vibrato_, float elasticity_)
      : punch(punch_), duration(duration_), vibrato(vibrato_), elasticity(elasticity_) {}
};
