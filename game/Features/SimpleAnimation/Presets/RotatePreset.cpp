#include "game/Features/SimpleAnimation/Presets/RotatePreset.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

namespace {

float Normalized(float degrees) {
  float v = std::fmod(degrees, 360.0f);
  if (v < 0.0f) v += 360.0f;
  return v >= 360.0f ? 0.0f : v;
}

}  // namespace

Engine::Vector3 RotatePreset::GetDefaultRotation(const Engine::Transform& target) const {
  const Engine::Vector3 e = rotateSpace == RotateSpace::World ? target.eulerAngles() : target.localEulerAngles();
  return Engine::Vector3(Normalized(e.x), Normalized(e.y), Normalized(e.z));
}

void RotatePreset::SetRotation(Engine::Transform& target, const Engine::Vector3& euler) const {
  if (rotateSpace == RotateSpace::World) target.SetRotation(Engine::Euler(euler));
  else target.SetLocalRotation(Engine::Euler(euler));
}

void RotatePreset::ResetValues(Engine::Transform& target, const Engine::Vector3& defaultRotation) const {
  SetRotation(target, defaultRotation);
}

void RotatePreset::SetStartRotation(Engine::Transform& target, const Engine::Vector3& defaultRotation) const {
  SetRotation(target, animateType == Helpers::AnimateType::ToValue ? defaultRotation : defaultRotation + offset);
}

Engine::Tweening::Tween RotatePreset::CreateTween(Engine::Transform& target, const Engine::Vector3& defaultRotation,
                                                  std::function<void()> onAnimationEndCallback) {
  const Engine::Vector3 end = animateType == Helpers::AnimateType::ToValue ? defaultRotation + offset : defaultRotation;
  Engine::Ptr<Engine::Transform> targetRef(&target);
  RotatePreset settings = *this;
  Engine::Tweening::Tween tween =
      rotateSpace == RotateSpace::World
          ? Engine::Tweening::DORotate(target, end, animationTime, Engine::Tweening::RotateMode::Fast)
          : Engine::Tweening::DOLocalRotate(target, end, animationTime, Engine::Tweening::RotateMode::Fast);
  tween
      .OnStart([targetRef, defaultRotation, settings] {
        if (settings.setStartValues == Helpers::SetStartValuesType::OnDelayEnd && targetRef)
          settings.SetStartRotation(*targetRef, defaultRotation);
      })
      .SetUpdate(Engine::Tweening::UpdateType::Normal);
  return PausedPresetTween(tween, *this,
                           [targetRef, defaultRotation, settings, callback = std::move(onAnimationEndCallback)] {
                             if (callback) callback();
                             if (settings.isResetValuesOnCompleted && targetRef)
                               settings.ResetValues(*targetRef, defaultRotation);
                           });
}

}  // namespace Features::SimpleAnimation::Presets
