#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"

#include "engine/tween/DOTween.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

DialogueBubbleUI::~DialogueBubbleUI() {
  typingTween.Kill(false);
  hideTween.Kill(false);
}

void DialogueBubbleUI::Show(const std::string& text, Engine::Transform* targetPoint) {
  typingTween.Kill(false);
  hideTween.Kill(false);
  shownText = text;
  target = targetPoint;
  gameObject()->SetActive(true);
  typingTween = Engine::Tweening::DOVirtual::DelayedCall(
      typingTime, [] { Core::UI::Providers::TutorialUIProvider::DialogueBubbleUI_Hide(); }, true);
}

void DialogueBubbleUI::Hide(std::function<void()> onAnimationEndCallback) {
  hideTween.Kill(false);
  Engine::Ptr<DialogueBubbleUI> self(this);
  hideTween = Engine::Tweening::DOVirtual::DelayedCall(
      displayTime + hideTime,
      [self, callback = std::move(onAnimationEndCallback)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (callback) callback();
      },
      true);
}
