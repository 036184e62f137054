/*
 * Switches the button's object on and off together with its on-screen part, and opens the
 * invitation popup on a click. ManualAwake has to run before the first Show, since it looks up the
 * part and attaches the click handler.
 */
#include "game/Core/UI/Discord/Discord_OpenButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* Discord_OpenButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void Discord_OpenButton::ManualAwake() {
  onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  // On the first set-up isShown is still false, so this deactivates the object without calling the
  // part's Hide.
  Hide();
  if (listening || !button) return;
  listening = true;
  button->onClick.AddListener(this, &Discord_OpenButton::Button_OnClick);
}

void Discord_OpenButton::OnDestroy() {
  if (listening && button) button->onClick.RemoveListener(this, &Discord_OpenButton::Button_OnClick);
}

void Discord_OpenButton::Show() {
  // The part is told only when the state changes; a repeated Show merely activates the object
  // again.
  if (!isShown && onScreenUIPart) onScreenUIPart->Show(kShowTime);
  isShown = true;
  gameObject()->SetActive(true);
}

void Discord_OpenButton::Hide() {
  if (isShown && onScreenUIPart) onScreenUIPart->Hide(kHideTime);
  isShown = false;
  gameObject()->SetActive(false);
}

void Discord_OpenButton::Button_OnClick() {
  Providers::DiscordUIProvider::Popup_Show();
  ::Infrastructure::Services::AudioService::PlaySound(pressButtonSound, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI
