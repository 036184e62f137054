#pragma once
// A fade of a canvas group to an alpha, played on demand, with a callback at its end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Features::SimpleAnimation {

class OnEnableGroupFadeAnim : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  float endAlpha = 0.0f;
  float duration = 0.3f;
  float delay = 0.0f;
  Helpers::ChangableCurve ease{Engine::Tweening::Ease::Linear};

  void PlayAnimation(std::function<void()> callback);

 protected:
  void OnDestroy() override { fade_.Kill(false); }

 private:
  Engine::Tweening::Tween fade_;
};

}  // namespace Features::SimpleAnimation
