#pragma once
// A scale from a start scale (set at once, while the tween is built) to a target scale.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class ScalePreset : public PresetTiming {
 public:
  virtual ~ScalePreset() = default;

  Engine::Vector3 startScale{0.0f};
  Engine::Vector3 targetScale{0.0f};

  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::Presets
