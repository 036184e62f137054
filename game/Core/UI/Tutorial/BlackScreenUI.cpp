/*
 * Covers the screen at once and uncovers it with a fade, keeping the on-screen UI and this
 * element's configuration in step. Show and Hide share fadeTween, and each kills the other's
 * leftover without completing it. A Show during the fade therefore keeps the cover up, and that
 * hide's callback does not run.
 */
#include "game/Core/UI/Tutorial/BlackScreenUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI {

Engine::UI::RectTransform* BlackScreenUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void BlackScreenUI::Show() {
  fadeTween.Kill(false);
  isShowed = true;
  gameObject()->SetActive(true);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetAlpha(1.0f);
  }
  Providers::OnScreenUIProvider::Hide();
  // The flag pairs each add with one remove, however often Show or Hide is called in a row.
  if (!configured) UIRoot::AddConfiguration(this);
  configured = true;
}

void BlackScreenUI::Hide(std::function<void()> onAnimationEndCallback) {
  isShowed = false;
  fadeTween.Kill(false);
  if (configured) UIRoot::RemoveConfiguration(this);
  configured = false;
  Engine::Ptr<BlackScreenUI> self(this);
  auto finish = [self, callback = std::move(onAnimationEndCallback)] {
    if (self && self->content) self->content->gameObject()->SetActive(false);
    Providers::OnScreenUIProvider::Show();
    if (callback) callback();
  };
  // Without content there is nothing to fade, but a delay of the same length still brings the HUD
  // back and runs the callback.
  if (content)
    fadeTween = Engine::UI::DOFade(*content, 0.0f, fadeTime).SetUpdate(true).OnComplete(std::move(finish));
  else
    fadeTween = Engine::Tweening::DOVirtual::DelayedCall(fadeTime, std::move(finish), true);
}

}  // namespace Core::UI
