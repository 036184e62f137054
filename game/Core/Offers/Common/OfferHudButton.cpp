#include "game/Core/Offers/Common/OfferHudButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::Offers {

Engine::UI::RectTransform* OfferHudButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* OfferHudButton::OnScreenUIPart() const {
  return onScreenUIPart ? onScreenUIPart.get() : GetComponent<::Core::UI::OnScreenUIPart>().get();
}

void OfferHudButton::Awake() {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  if (button) clickSubscription_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
}

void OfferHudButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(clickSubscription_);
}

void OfferHudButton::InitializeTimer(::Core::Helpers::Timer* timer) {
  timer_ = timer;
  if (timerUI && timer) timerUI->Init(timer);
}

void OfferHudButton::Button_OnClick() {
  Open();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
  if (lightPulse_)
    Engine::Haptics::Light();
  else
    Engine::Haptics::Medium();
}

void OfferHudButton::Show() {
  if (!gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Show(0.3f);
  gameObject()->SetActive(true);
}

void OfferHudButton::Hide() {
  if (gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Hide(1.0f);
  gameObject()->SetActive(false);
}

}  // namespace Core::Offers
