#pragma once
// The logo splash beside the loading screen.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Infrastructure::Services {

class SplashScreen : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  float fadeTime = 0.5f;
  Engine::Ptr<Engine::UI::CanvasGroup> logos;
  float logosShowTime = 1.0f;
  float logosFadeTime = 0.5f;
  float logosScaleAmount = 1.1f;
  float logosScaleDuration = 2.0f;

  void Show();
  void Hide();
  void ShowAndHide(std::function<void()> onComplete);

 private:
  void Hide(std::function<void()> onComplete);
  Engine::Tweening::Tween scaleTween;
  Engine::Tweening::Tween fadeTween;
};

}  // namespace Infrastructure::Services
