#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIWarning.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers::UI {

void SnakeOfferUIWarning::Show() {
  if (isDisplayed) return;
  isDisplayed = true;
  delayedHide_.Kill();
  fade_.Kill();
  if (content) fade_ = ::Extensions::Show(*content, 0.4f);
  Engine::Ptr<SnakeOfferUIWarning> self(this);
  delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(duration, [self] {
    if (self) self->Hide();
  });
}

void SnakeOfferUIWarning::Hide() {
  isDisplayed = false;
  fade_.Kill();
  if (content) fade_ = ::Extensions::Hide(*content, nullptr, 0.3f, 0.1f);
}

void SnakeOfferUIWarning::HideImmediately() {
  isDisplayed = false;
  Finish();
  if (content) content->gameObject()->SetActive(false);
}

void SnakeOfferUIWarning::Finish() {
  delayedHide_.Kill(true);
  fade_.Kill(true);
}

void SnakeOfferUIWarning::OnDisable() { Finish(); }
void SnakeOfferUIWarning::OnDestroy() {
  delayedHide_.Kill();
  fade_.Kill();
}

}  // namespace Core::Offers::UI
