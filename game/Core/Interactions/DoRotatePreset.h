#pragma once
// An authored rotation animation: target Euler angles in degrees, timing and shape of the tween.
// The shared rotation record over a named ease, starting at a quarter second and OutQuad.
#include "engine/tween/Ease.h"
#include "game/Features/SimpleAnimation/Helpers/DoRotatePreset.h"

namespace Core::Interactions {

struct AuthoredRotateStart : ZeroPresetStart {
  static constexpr float duration = 0.25f;
  template <class TCurve>
  static TCurve Easing() {
    return Engine::Tweening::Ease::OutQuad;
  }
};

using DoRotatePreset = ::DoRotatePreset<Engine::Tweening::Ease, AuthoredRotateStart>;

}  // namespace Core::Interactions
