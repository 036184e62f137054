#pragma once
// Swings a UI gradient's angle between its own and `targetValue` for as long as it is enabled.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"

class LoopGradientAnim : public Engine::Behaviour {
 public:
  // The object's own gradient effect when empty.
  Engine::Ptr<Engine::UI::UIGradient> targetGradient;
  // Degrees.
  float targetValue = 0.0f;
  // Real seconds before an automatic play.
  float delay = 0.0f;
  float duration = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  bool manualStart = false;

  float starValue = 0.0f;
  float currentValue = 0.0f;
  Engine::Tweening::Tween loopTween;
  Engine::Tweening::Tween delayTween;

  void PlayAnimation();
  // Back at the start angle.
  void StopAnimation();
  float SaveStartValue();
  void SetGradientValue(float value);
  void Test();

 protected:
  void Awake() override { SaveStartValue(); }
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

 private:
  Engine::UI::UIGradient* Gradient();
};
