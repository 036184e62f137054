#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"

#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"

namespace UI::Settings {

void VibrationSettingsUI::Init(bool vibrationEnabled) {
  Engine::Haptics::SetEnabled(vibrationEnabled);
  if (toggle && !toggleId_)
    toggleId_ = toggle->onValueChanged.AddListener([this](bool on) { Toggle_OnValueChanged(on); }, this);
  UpdateToggle(vibrationEnabled);
}

void VibrationSettingsUI::UpdateToggle(bool value) {
  if (toggle) toggle->SetIsOnWithoutNotify(value);
}

void VibrationSettingsUI::Toggle_OnValueChanged(bool on) {
  OnVibrationToggleValueChanged.Invoke(on);
  if (vibrationIcon) vibrationIcon->SetSprite(on ? vibrationOnSprite : vibrationOffSprite);
  OnVibrationValueChanged.Invoke(on);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void VibrationSettingsUI::OnDestroy() {
  if (toggle && toggleId_) toggle->onValueChanged.RemoveListener(toggleId_);
  toggleId_ = 0;
}

}  // namespace UI::Settings
