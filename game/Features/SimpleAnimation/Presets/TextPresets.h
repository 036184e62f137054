#pragma once
// Per-character text animations: every character fades (or slides) over a share of the total
// time, the characters starting one after another so that the last one ends within the total.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Features/SimpleAnimation/Helpers/AnimateType.h"
#include "game/Features/SimpleAnimation/Helpers/SetStartValuesType.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class TextFadePreset : public PresetTiming {
 public:
  float startAlpha = 0.0f;
  float targetAlpha = 0.0f;
  Helpers::SetStartValuesType setStartValues = Helpers::SetStartValuesType::OnAnimationStart;
  bool reverseCharOrder = false;
  float animationTimeMovePercent = 80.0f;

  // Every character takes `startAlpha`, its colour kept.
  void SetStartValues(Engine::UI::TextAnimator& animator) const;
  // Paused. An empty text gives a sequence that ends at once when played and calls back.
  Engine::Tweening::Tween CreateTween(Engine::UI::TextAnimator& animator, std::function<void()> onAnimationEndCallback);
};

class TextMovePreset : public PresetTiming {
 public:
  Engine::Vector3 offset{0.0f};
  Helpers::SetStartValuesType setStartValues = Helpers::SetStartValuesType::OnAnimationStart;
  Helpers::AnimateType animateType = Helpers::AnimateType::FromValue;
  bool reverseCharOrder = false;
  float animationTimeMovePercent = 80.0f;

  // ToValue: every character at rest (no offset); FromValue: every character at `offset`.
  void SetStartValues(Engine::UI::TextAnimator& animator) const;
  Engine::Vector3 TargetOffset() const;
  // Paused. An empty text gives a sequence that ends at once when played and calls back.
  Engine::Tweening::Tween CreateTween(Engine::UI::TextAnimator& animator, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::Presets
