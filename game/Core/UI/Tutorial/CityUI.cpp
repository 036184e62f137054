/*
 * Plays a title card in steps that outside code starts: ManualAwake makes it transparent, Show
 * makes it opaque, and AnimateText types the title and sets a timer. That timer calls the
 * provider's hide, not this object's own Hide. The three tweens run on unscaled time and are
 * killed without completing, so a replaced step does not fire its callback.
 */
#include "game/Core/UI/Tutorial/CityUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace Core::UI {

CityUI::~CityUI() {
  typeTween.Kill(false);
  displayTween.Kill(false);
  hideTween.Kill(false);
}

Engine::UI::RectTransform* CityUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void CityUI::ManualAwake() {
  isShowed = false;
  if (content) content->SetAlpha(0.0f);
}

void CityUI::Show() {
  hideTween.Kill(false);
  isShowed = true;
  gameObject()->SetActive(true);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetAlpha(1.0f);
  }
}

void CityUI::AnimateText() {
  typeTween.Kill(false);
  displayTween.Kill(false);
  if (text) {
    // The template's title, kept from the first typing on.
    if (title.empty()) title = text->text();
    // Emptied only after the title has been stored, since the text itself is its source.
    text->SetText("");
    typeTween = Engine::UI::DOText(*text, title, textAnimateTime).SetUpdate(true);
  }
  // With the defaults this fires after 0.5 + 1.5 = 2 seconds, counted from the start of typing.
  displayTween = Engine::Tweening::DOVirtual::DelayedCall(
      textAnimateTime + textDisplayTime, [] { Providers::TutorialUIProvider::CityUI_Hide(); }, true);
}

void CityUI::Hide(std::function<void()> animationEndCallback) {
  // A hide that comes early cancels the timer, which would otherwise ask for a second one.
  displayTween.Kill(false);
  hideTween.Kill(false);
  isShowed = false;
  Engine::Ptr<CityUI> self(this);
  auto finish = [self, callback = std::move(animationEndCallback)] {
    if (self && self->content) self->content->gameObject()->SetActive(false);
    if (callback) callback();
  };
  if (content)
    hideTween = Engine::UI::DOFade(*content, 0.0f, textHideTime).SetUpdate(true).OnComplete(std::move(finish));
  else
    hideTween = Engine::Tweening::DOVirtual::DelayedCall(textHideTime, std::move(finish), true);
}

}  // namespace Core::UI
