#pragma once
// Fades a canvas group in when it is enabled, or when a screen plays it by hand. A target alpha of
// exactly -1 stands for the alpha the group had when the component was initialised.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Helpers::OnEnableAnimations {

class OnEnableGroupFadeAnim : public Engine::Behaviour {
 public:
  // The object's own canvas group when empty.
  Engine::Ptr<Engine::UI::CanvasGroup> group;
  float startAlpha = 0.0f;
  float targetAlpha = -1.0f;
  float duration = 0.0f;
  float delay = 0.0f;
  Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  bool useUnscaledTime = false;
  bool manualStart = false;
  bool manualInit = false;
  Engine::Tweening::Tween fadeTween;

  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }

  // Records the group's alpha; a target of -1 becomes it, once.
  void Init();
  void SaveDefaultAlpha() { Init(); }
  void SetToStartAlpha();
  // Without a canvas group the callback runs at once, so a hide waiting on it still ends.
  void PlayAnimation(std::function<void()> callback = nullptr);
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::UI::CanvasGroup* Group();
  float defaultAlpha_ = 1.0f;
  bool isWork_ = true;
};

}  // namespace Helpers::OnEnableAnimations
