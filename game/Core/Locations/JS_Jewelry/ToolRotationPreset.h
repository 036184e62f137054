#pragma once
// Authored turns of the jewelry store's tools: a single turn, and a spin of whole turns.
#include "engine/math/Vector.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Locations::JS_Jewelry {

struct ToolRotationPreset {
  // Euler angles.
  Engine::Vector3 Angle{0.0f};
  float Duration = 0.0f;
  Features::SimpleAnimation::Helpers::ChangableCurve Easing{Engine::Tweening::Ease::Linear};
};

struct ToolCircleRotationPreset {
  float ProduceDuration = 3.0f;
  int IterationCount = 4;
  Features::SimpleAnimation::Helpers::ChangableCurve Easing{Engine::Tweening::Ease::Linear};
};

}  // namespace Core::Locations::JS_Jewelry
