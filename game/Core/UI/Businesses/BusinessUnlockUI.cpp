/*
 * Runs the banner from reveal to removal. Show starts a timer that ends in the provider's static
 * Hide rather than in this object's own, because the provider has to clear the chain and destroy
 * the window too. The provider then calls Hide here with a callback, which runs once the shrink is
 * over.
 */
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Businesses/BusinessItemBar.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"

namespace Core::UI {

using ::Infrastructure::Services::AudioService;

Engine::UI::RectTransform* BusinessUnlockUI::RectTransform() const {
  if (!myRectTranform) myRectTranform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return myRectTranform.get();
}

void BusinessUnlockUI::OnDestroy() {
  // Killing with false stops a tween without completing it, so destroying the banner does not run
  // the hide callback.
  displayTween.Kill(false);
  hideTween.Kill(false);
}

void BusinessUnlockUI::Init(::Core::Businesses::BusinessData* data) {
  business = Engine::Ptr<::Core::Businesses::BusinessData>(data);
  if (businessName) businessName->SetText(data ? data->businessTitle : std::string());
  if (businessIcon) businessIcon->SetSprite(data ? BusinessItemBar::IconSprite(data->businessIcon) : nullptr);
}

void BusinessUnlockUI::Show() {
  // Both tweens stop first, so a repeated Show restarts the countdown: shown at 0 s and again at 1
  // s with a displayTime of 2.5, the banner asks to be hidden at 3.5 s.
  hideTween.Kill(false);
  displayTween.Kill(false);
  if (content) content->gameObject()->SetActive(true);
  AudioService::PlaySound(::Audio::AudioKey::UI_Reveal_1);
  displayTween = Engine::Tweening::DOVirtual::DelayedCall(displayTime, [] { Providers::BusinessUnlockUIProvider::Hide(); }, true);
}

void BusinessUnlockUI::Hide(std::function<void()> onEnd) {
  displayTween.Kill(false);
  hideTween.Kill(false);
  AudioService::PlaySound(::Audio::AudioKey::Item_Pickup_1);
  Engine::Ptr<BusinessUnlockUI> self(this);
  auto finish = [self, onEnd = std::move(onEnd)] {
    // Only the deactivation depends on the banner still existing; onEnd is called either way.
    if (self && self->content) self->content->gameObject()->SetActive(false);
    if (onEnd) onEnd();
  };
  // With nothing to shrink, the callback runs before Hide returns.
  if (!content) {
    finish();
    return;
  }
  hideTween = Engine::Tweening::DOScale(*content->transform(), hideScale, hideTime).SetEase(hideCurve).OnComplete(std::move(finish));
}

void BusinessUnlockUI::Interrupt() {
  if (content) content->gameObject()->SetActive(false);
}

// Stays true during the shrink, since the content is deactivated only when that ends.
bool BusinessUnlockUI::IsShown() const { return content && content->gameObject()->activeSelf(); }

}  // namespace Core::UI
