/*
 * Opens and closes by tweening each part to the scale of one of two presets, using that preset's
 * duration and easing.
 */
#include "game/Core/DoorsSystem/ScalingDoor.h"

#include "engine/tween/TransformTweens.h"

namespace Core::DoorsSystem {

void ScalingDoor::Start() {
  startScales.clear();
  for (auto& part : targetTransform) startScales.push_back(part ? part->localScale() : Engine::Vector3(1.0f));
}

void ScalingDoor::Open(Character* /*character*/) { ScaleTo(openAnimPreset); }

void ScalingDoor::Close() { ScaleTo(closeAnimPreset); }

void ScalingDoor::ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset) {
  for (auto& part : targetTransform) {
    if (!part) continue;
    // The part may still be scaling from the previous call; without the kill two tweens would
    // write its scale at once.
    Engine::Tweening::DOKill(*part);
    Engine::Tweening::DOScale(*part, preset.scale, preset.duration).SetEase(preset.easing);
  }
}

}  // namespace Core::DoorsSystem
