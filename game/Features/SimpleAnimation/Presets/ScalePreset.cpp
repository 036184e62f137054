#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"

#include "engine/tween/TransformTweens.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

Engine::Tweening::Tween ScalePreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  target.SetLocalScale(startScale);
  return PausedPresetTween(Engine::Tweening::DOScale(target, targetScale, animationTime), *this,
                           std::move(onAnimationEndCallback));
}

}  // namespace Features::SimpleAnimation::Presets
