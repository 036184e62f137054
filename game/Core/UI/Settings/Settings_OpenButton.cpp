/*
 * Puts the settings button on the screen and forwards its clicks to the settings provider.
 * ManualAwake finds the button, subscribes once and shows the on-screen part; OnDestroy removes
 * the subscription.
 */
#include "game/Core/UI/Settings/Settings_OpenButton.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* Settings_OpenButton::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* Settings_OpenButton::OnScreenUIPart() const {
  return GetComponent<::Core::UI::OnScreenUIPart>().get();
}

void Settings_OpenButton::ManualAwake() {
  if (!button) button = GetComponentInChildren<Engine::UI::Button>(true);
  // The flag keeps a repeated ManualAwake from subscribing twice, which would open the window
  // twice for one click.
  if (button && !listening_) {
    listening_ = true;
    button->onClick.AddListener(this, &Settings_OpenButton::Button_OnClick);
  }
  // Outside the guard above, so the part is asked to show on each call, even when no button was
  // found.
  if (auto* part = OnScreenUIPart()) part->Show(kShowTime);
}

void Settings_OpenButton::OnDestroy() {
  if (listening_ && button) button->onClick.RemoveListener(this, &Settings_OpenButton::Button_OnClick);
}

void Settings_OpenButton::Button_OnClick() {
  Providers::SettingsUIProvider::Show();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI
