#pragma once
// An authored scale punch: strength per axis, length, springiness and its easing.
#include "engine/math/Vector.h"
#include "game/Features/SimpleAnimation/ChangableCurve.h"

namespace Features::SimpleAnimation {

struct DoScalePunchPreset {
  Engine::Vector3 punch{1.0f};
  float duration = 1.0f;
  int vibrato = 10;
  float elasticity = 1.0f;
  // Unset: the tween's own ease.
  bool hasEase = false;
  ChangableCurve ease;
};

}  // namespace Features::SimpleAnimation
