#include "game/Core/UI/Tutorial/CityUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace Core::UI {

CityUI::~CityUI() {
  displayTween.Kill(false);
  hideTween.Kill(false);
}

void CityUI::ManualAwake() { isShowed = false; }

void CityUI::Show() {
  hideTween.Kill(false);
  isShowed = true;
  gameObject()->SetActive(true);
}

void CityUI::AnimateText() {
  displayTween.Kill(false);
  displayTween = Engine::Tweening::DOVirtual::DelayedCall(
      textAnimateTime + textDisplayTime, [] { Providers::TutorialUIProvider::CityUI_Hide(); }, true);
}

void CityUI::Hide(std::function<void()> animationEndCallback) {
  displayTween.Kill(false);
  hideTween.Kill(false);
  isShowed = false;
  Engine::Ptr<CityUI> self(this);
  hideTween = Engine::Tweening::DOVirtual::DelayedCall(
      textHideTime,
      [self, callback = std::move(animationEndCallback)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (callback) callback();
      },
      true);
}

}  // namespace Core::UI
