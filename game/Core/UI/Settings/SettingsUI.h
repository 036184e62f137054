#pragma once
// The settings window: sound and music volumes, vibration, restoring purchases, the community
// link and the application's version. Its controls load the player-wide saved settings each time
// it is made; volumes are saved when a slider is released or a toggle operated. While shown it
// adds its UI configuration.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace UI::Settings {
class VibrationSettingsUI;
}

namespace Core::UI {

class AudioSettingsUI;

class SettingsUI : public Engine::Behaviour,
                   public Foundation::IConfigurableUIElement,
                   public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.3f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Button> restorePurchasesButton;
  Engine::Ptr<Engine::UI::Button> discordButton;
  Engine::Ptr<Engine::UI::Text> appVersionText;
  // "{0}" stands for the version.
  std::string appVersionFormat = "v{0}";
  // Found among the window's descendants (inactive ones included) when left empty.
  Engine::Ptr<AudioSettingsUI> audioSettings;
  Engine::Ptr<::UI::Settings::VibrationSettingsUI> vibrationSettings;
  Foundation::UIConfig config;

  ~SettingsUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  // Loads the controls from the saved settings again and rewrites the version.
  void Init();
  void Show();
  // Fades out, then deactivates and calls the callback.
  void Hide(std::function<void()> animationEndCallback);
  void Interrupted() { Hide(nullptr); }
  bool IsShown() const { return isShown_; }

 private:
  void LoadSettings();
  void WriteVersion();
  void Unbind();
  void CloseButton_OnClick();
  void RestorePurchasesButton_OnClick();
  void DiscordButton_OnClick();
  void AudioSettings_OnSoundsSettingsChanged(float value);
  void AudioSettings_OnMusicSettingsChanged(float value);
  void VibrationSettings_OnVibrationValueChanged(bool value);

  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  bool awake_ = false;
  bool isShown_ = false;
};

}  // namespace Core::UI
