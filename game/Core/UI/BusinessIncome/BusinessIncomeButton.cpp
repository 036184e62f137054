#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::UI::BusinessIncome {

Engine::UI::RectTransform* BusinessIncomeButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* BusinessIncomeButton::OnScreenUIPart() const {
  return onScreenUIPart_ ? onScreenUIPart_.get() : GetComponent<::Core::UI::OnScreenUIPart>().get();
}

void BusinessIncomeButton::Awake() {
  onScreenUIPart_ = GetComponent<::Core::UI::OnScreenUIPart>();
  if (button) click_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
}

void BusinessIncomeButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(click_);
}

void BusinessIncomeButton::Button_OnClick() {
  Providers::BusinessIncomeUIProvider::ShowRequest.Invoke();
  ::Audio::AudioExtensions::Play(clickSounds);
  Engine::Haptics::Light();
}

void BusinessIncomeButton::Show() {
  if (!gameObject()->activeSelf() && onScreenUIPart_) onScreenUIPart_->Show(0.3f);
  gameObject()->SetActive(true);
}

void BusinessIncomeButton::Hide() {
  if (gameObject()->activeSelf() && onScreenUIPart_) onScreenUIPart_->Hide(1.0f);
  gameObject()->SetActive(false);
}

}  // namespace Core::UI::BusinessIncome
