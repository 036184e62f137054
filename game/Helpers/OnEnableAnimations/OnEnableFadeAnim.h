#pragma once
// Fades an image in from `startAlpha` to the alpha it was made with, whenever it is enabled.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Helpers::OnEnableAnimations {

class OnEnableFadeAnim : public Engine::Behaviour {
 public:
  // The object's own image when empty.
  Engine::Ptr<Engine::UI::Image> image;
  float startAlpha = 0.0f;
  float duration = 0.0f;
  float delay = 0.0f;
  Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  bool useUnscaledTime = false;

  float defaultAlpha = 1.0f;
  Engine::Tweening::Tween fadeTween;

  void SaveDefaultAlpha();
  // The colour is kept; only the alpha changes.
  void SetToStartAlpha();
  void PlayAnimation();

 protected:
  void Awake() override { SaveDefaultAlpha(); }
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { fadeTween.Kill(false); }

 private:
  Engine::UI::Image* Image();
};

}  // namespace Helpers::OnEnableAnimations
