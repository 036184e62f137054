#pragma once
// A fade of a graphic's or a canvas group's alpha to a target. The components set the start
// alpha themselves before they play it.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class FadePreset : public PresetTiming {
 public:
  virtual ~FadePreset() = default;

  float startAlpha = 0.0f;
  float targetAlpha = 0.0f;

  // Built paused.
  virtual Engine::Tweening::Tween CreateTween(Engine::UI::Graphic& target, std::function<void()> onAnimationEndCallback);
  // Also lets the group block raycasts when the fade starts and makes it interactable at its end,
  // whichever way it fades.
  virtual Engine::Tweening::Tween CreateTween(Engine::UI::CanvasGroup& target, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::Presets
