#pragma once
// A rotation by Euler angles from a rest rotation, in local or world space, along the shortest
// path. Callers capture the rest rotation once (GetDefaultRotation).
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/AnimateType.h"
#include "game/Features/SimpleAnimation/Helpers/SetStartValuesType.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class RotatePreset : public PresetTiming {
 public:
  // Numbering matches authored data.
  enum class RotateSpace { Local = 0, World = 1 };

  virtual ~RotatePreset() = default;

  Engine::Vector3 offset{0.0f};
  Helpers::SetStartValuesType setStartValues = Helpers::SetStartValuesType::OnAnimationStart;
  RotateSpace rotateSpace = RotateSpace::World;
  Helpers::AnimateType animateType = Helpers::AnimateType::FromValue;
  bool isResetValuesOnCompleted = true;

  // Euler degrees, each in [0, 360).
  Engine::Vector3 GetDefaultRotation(const Engine::Transform& target) const;
  void ResetValues(Engine::Transform& target, const Engine::Vector3& defaultRotation) const;
  void SetStartRotation(Engine::Transform& target, const Engine::Vector3& defaultRotation) const;

  // The rotation itself, paused, with the end callback and then the reset at its end.
  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, const Engine::Vector3& defaultRotation,
                                              std::function<void()> onAnimationEndCallback);

 private:
  void SetRotation(Engine::Transform& target, const Engine::Vector3& euler) const;
};

}  // namespace Features::SimpleAnimation::Presets
