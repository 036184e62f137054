#pragma once
// An authored shake of an object: strength per axis, timing, springiness and shape of the tween.
// The shared shake record over a named ease, with authored start values.
#include "engine/tween/Ease.h"
#include "game/Features/SimpleAnimation/Helpers/DoShakePreset.h"

namespace Core::Interactions {

struct AuthoredShakeStart : ZeroPresetStart {
  static constexpr float vector = 0.1f;
  static constexpr float duration = 0.25f;
  static constexpr int vibrato = 10;
  static constexpr float elasticity = 1.0f;
  template <class TCurve>
  static TCurve Easing() {
    return Engine::Tweening::Ease::OutQuad;
  }
};

using DoShakePreset = ::DoShakePreset<Engine::Tweening::Ease, AuthoredShakeStart>;

}  // namespace Core::Interactions
