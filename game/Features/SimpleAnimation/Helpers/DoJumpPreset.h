#pragma once
// The parameters of a jump that a feature builds itself; `TCurve` is its easing. Every field
// starts at zero.

template <class TCurve>
struct DoJumpPreset {
  float power = 0.0f;
  int numJumps = 0;
  float duration = 0.0f;
  TCurve easing{};
};
