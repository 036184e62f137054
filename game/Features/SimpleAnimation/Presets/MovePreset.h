#pragma once
// A move by an offset from a rest position, in local, world or anchored space. Callers capture the
// rest position once (GetDefaultPosition) so that every play starts from the same place.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/SimpleAnimation/Helpers/AnimateType.h"
#include "game/Features/SimpleAnimation/Helpers/SetStartValuesType.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class MovePreset : public PresetTiming {
 public:
  // Numbering matches authored data; Anchored moves a rect transform's anchored position (x, y).
  enum class MoveType { Local = 0, World = 1, Anchored = 2 };

  virtual ~MovePreset() = default;

  Engine::Vector3 offset{0.0f};
  Helpers::SetStartValuesType setStartValues = Helpers::SetStartValuesType::OnAnimationStart;
  MoveType moveType = MoveType::Local;
  Helpers::AnimateType moveTargetType = Helpers::AnimateType::FromValue;
  // Puts the target back at rest after the end callback.
  bool isResetValuesOnCompleted = true;

  Engine::Vector3 GetDefaultPosition(const Engine::Transform& target) const;
  Engine::Vector3 GetDefaultPosition(const Engine::UI::RectTransform& target) const;
  void ResetValues(Engine::Transform& target, const Engine::Vector3& defaultPosition) const;

  // A sequence whose first step applies the start position when that waits for the delay; the
  // move itself carries the end callback and the reset. Anchored gives no move here.
  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                                              std::function<void()> onAnimationEndCallback);
  // The move itself, with the same steps.
  virtual Engine::Tweening::Tween CreateTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition,
                                              std::function<void()> onAnimationEndCallback);

  Engine::Vector3 TargetPosition(const Engine::Vector3& defaultPosition) const;
  Engine::Vector3 StartPosition(const Engine::Vector3& defaultPosition) const;
  // Puts the target at its start position in the move type's space.
  void SetStartPosition(Engine::Transform& target, const Engine::Vector3& defaultPosition) const;
  void SetStartPosition(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const;

 protected:
  void ResetValues(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const;

 private:
  Engine::Tweening::Tween BaseTween(Engine::Transform& target, const Engine::Vector3& defaultPosition) const;
  Engine::Tweening::Tween BaseTween(Engine::UI::RectTransform& target, const Engine::Vector3& defaultPosition) const;
  // The end callback, then the reset when asked.
  std::function<void()> CompletionStep(Engine::Transform& target, const Engine::Vector3& defaultPosition,
                                       std::function<void()> onAnimationEndCallback, bool rectVariant) const;
};

}  // namespace Features::SimpleAnimation::Presets
