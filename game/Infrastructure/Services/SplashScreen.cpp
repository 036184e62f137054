#include "game/Infrastructure/Services/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Infrastructure::Services {

void SplashScreen::Show() {
  if (content) content->gameObject()->SetActive(true);
}

void SplashScreen::Hide() {
  if (content) content->gameObject()->SetActive(false);
}

void SplashScreen::ShowAndHide(std::function<void()> onComplete) {
  Show();
  Hide(std::move(onComplete));
}

void SplashScreen::Hide(std::function<void()> onComplete) {
  if (!logos) {
    Hide();
    if (onComplete) onComplete();
    return;
  }
  scaleTween.Kill();
  fadeTween.Kill();
  scaleTween = Engine::Tweening::DOScale(*logos->transform(), logosScaleAmount, logosScaleDuration);
  Engine::Ptr<SplashScreen> self(this);
  fadeTween = Engine::UI::DOFade(*logos, 0.0f, logosFadeTime)
                  .SetDelay(logosShowTime)
                  .OnComplete([self, onComplete = std::move(onComplete)] {
                    if (!self) return;
                    self->Hide();
                    if (onComplete) onComplete();
                  });
}

}  // namespace Infrastructure::Services
