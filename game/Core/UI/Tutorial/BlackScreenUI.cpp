#include "game/Core/UI/Tutorial/BlackScreenUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace Core::UI {

void BlackScreenUI::Show() {
  fadeTween.Kill(false);
  isShowed = true;
  gameObject()->SetActive(true);
}

void BlackScreenUI::Hide(std::function<void()> onAnimationEndCallback) {
  isShowed = false;
  fadeTween.Kill(false);
  Engine::Ptr<BlackScreenUI> self(this);
  fadeTween = Engine::Tweening::DOVirtual::DelayedCall(
      fadeTime,
      [self, callback = std::move(onAnimationEndCallback)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (callback) callback();
      },
      true);
}

}  // namespace Core::UI
