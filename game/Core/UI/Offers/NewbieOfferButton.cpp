#include "game/Core/UI/Offers/NewbieOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* NewbieOfferButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* NewbieOfferButton::OnScreenUIPart() const {
  return onScreenUIPart ? onScreenUIPart.get() : GetComponent<::Core::UI::OnScreenUIPart>().get();
}

void NewbieOfferButton::Awake() {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  if (button) clickSubscription_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
}

void NewbieOfferButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(clickSubscription_);
}

void NewbieOfferButton::InitializeTimer(::Core::Helpers::Timer* timer) {
  timer_ = timer;
  if (timerUI && timer) timerUI->Init(timer);
}

void NewbieOfferButton::Button_OnClick() {
  Providers::NewbieOfferUIProvider::ShowOffer();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
  Engine::Haptics::Medium();
}

void NewbieOfferButton::Show() {
  if (!gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Show(0.3f);
  gameObject()->SetActive(true);
}

void NewbieOfferButton::Hide() {
  if (gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Hide(1.0f);
  gameObject()->SetActive(false);
}

}  // namespace Core::UI
