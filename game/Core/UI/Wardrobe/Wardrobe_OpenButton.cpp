#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"

namespace Core::UI::Wardrobe {

Engine::UI::RectTransform* Wardrobe_OpenButton::RectTransform() const {
  if (!rectTransform) rectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return rectTransform.get();
}

::Core::UI::OnScreenUIPart* Wardrobe_OpenButton::OnScreenUIPart() const {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  return onScreenUIPart.get();
}

void Wardrobe_OpenButton::ManualAwake() {
  if (listening || !button) return;
  listening = true;
  button->onClick.AddListener(this, &Wardrobe_OpenButton::Button_OnClick);
}

void Wardrobe_OpenButton::OnDestroy() {
  if (listening && button) button->onClick.RemoveListener(this, &Wardrobe_OpenButton::Button_OnClick);
}

void Wardrobe_OpenButton::Show() { gameObject()->SetActive(true); }

void Wardrobe_OpenButton::Hide() { gameObject()->SetActive(false); }

void Wardrobe_OpenButton::ShowAlert(bool show) {
  if (alert) alert->gameObject()->SetActive(show);
}

bool Wardrobe_OpenButton::IsAlertShown() const { return alert && alert->gameObject()->activeSelf(); }

void Wardrobe_OpenButton::Button_OnClick() {
  Providers::Wardrobe_UIProvider::MainUI_Init();
  Providers::Wardrobe_UIProvider::MainUI_Show();
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  ShowAlert(false);
}

}  // namespace Core::UI::Wardrobe
