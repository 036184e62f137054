#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::Offers::UI {

Engine::UI::RectTransform* SnakeOfferButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* SnakeOfferButton::OnScreenUIPart() const {
  if (!onScreenUIPart_) onScreenUIPart_ = GetComponent<::Core::UI::OnScreenUIPart>();
  return onScreenUIPart_.get();
}

void SnakeOfferButton::Awake() {
  if (button) clickSubscription_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
}

void SnakeOfferButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(clickSubscription_);
}

void SnakeOfferButton::InitializeTimer(::Core::Helpers::Timer* timer) {
  timer_ = timer;
  if (timerUI && timer) timerUI->Init(timer);
}

void SnakeOfferButton::OpenOffer() { SnakeOfferUIProvider::ShowOffer(); }

void SnakeOfferButton::Button_OnClick() {
  OpenOffer();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
  Engine::Haptics::Light();
}

void SnakeOfferButton::Show() {
  if (!gameObject()->activeSelf() && OnScreenUIPart()) OnScreenUIPart()->Show(0.3f);
  gameObject()->SetActive(true);
}

void SnakeOfferButton::Hide() {
  if (gameObject()->activeSelf() && OnScreenUIPart()) OnScreenUIPart()->Hide(1.0f);
  gameObject()->SetActive(false);
}

}  // namespace Core::Offers::UI
