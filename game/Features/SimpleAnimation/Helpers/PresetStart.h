#pragma once
// The values a tween parameter record starts with when its owner gives none. The records are
// generic over this too: a record with other start values is the same record over another start
// (see `Core::Interactions::DoShakePreset`), so each record is written once. Every value here is
// zero, and the easing its type's zero value (for a named ease: unset).

struct ZeroPresetStart {
  // Each axis of the record's vector (scale, rotation, position, strength).
  static constexpr float vector = 0.0f;
  static constexpr float duration = 0.0f;
  static constexpr float delay = 0.0f;
  static constexpr int loopCount = 0;
  static constexpr int vibrato = 0;
  static constexpr float elasticity = 0.0f;
  static constexpr float timeout = 0.0f;
  template <class TCurve>
  static TCurve Easing() {
    return TCurve{};
  }
};
