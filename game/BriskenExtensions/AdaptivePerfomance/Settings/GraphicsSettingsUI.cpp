#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"

namespace UI::Settings {

namespace {
void PlayClick(::Audio::AudioKey key) {
  ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
  Engine::Haptics::Light();
}
}  // namespace

void GraphicsSettingsUI::Init(int qualityLevel, bool autoQualityEnabled) {
  Unsubscribe();
  if (leftButton) leftId_ = leftButton->onClick.AddListener([this] { Step(-1); }, this);
  if (rightButton) rightId_ = rightButton->onClick.AddListener([this] { Step(1); }, this);
  if (autoToggle)
    toggleId_ = autoToggle->onValueChanged.AddListener([this](bool on) { AutoToggle_OnValueChanged(on); }, this);

  settingsTable.clear();
  for (const auto& entry : graphicsSettings) settingsTable[entry.QualityLevel] = entry;
  auto lowest = settingsTable.find(0);
  current_ = lowest != settingsTable.end() ? &lowest->second : nullptr;
  SetQualitySettings(qualityLevel);
  if (autoToggle) autoToggle->SetIsOn(autoQualityEnabled);
}

void GraphicsSettingsUI::SetQualitySettings(int qualityLevel) {
  if (settingsTable.empty()) return;
  const int level = std::clamp(qualityLevel, 0, LastLevel());
  auto it = settingsTable.find(level);
  if (it == settingsTable.end()) {
    Engine::Log::Error("Something went wrong.. GraphicsSettingsUI has no quality entry of level " + std::to_string(level) +
                       "; the levels must be 0 to the count - 1.");
    return;
  }
  current_ = &it->second;
  const Engine::Color color = current_->Color;

  KillColorChange(false);
  auto change = [this](Engine::UI::Graphic& graphic, const Engine::Color& target) {
    auto tween = Engine::UI::DOColor(graphic, target, changeQualityTime).SetLink(*this);
    if (changeQualityCurve) tween.SetEase(changeQualityCurve);
    colorChangeSequence.push_back(tween);
  };
  if (qualityText) change(*qualityText, color);
  for (size_t i = 0; i < qualityBarParts.size(); ++i)
    if (qualityBarParts[i]) change(*qualityBarParts[i], static_cast<int>(i) <= level ? color : disabledPartColor);

  if (current_->Name) SetQualityBarText(*current_->Name);
}

void GraphicsSettingsUI::SetQualityBarText(const std::string& text) {
  if (qualityText) qualityText->SetText(text);
}

void GraphicsSettingsUI::SetQualityBarText(Core::Localization::LocalizationTextSetter& text) {
  if (qualityText) text.SetupText(*qualityText);
}

void GraphicsSettingsUI::Step(int delta) {
  if (current_ && !settingsTable.empty()) {
    const int target = std::clamp(current_->QualityLevel + delta, 0, LastLevel());
    if (target != current_->QualityLevel) {
      OnQualitySettingsChanged.Invoke(target);
      // A manual choice must not be overridden by the automatic quality control.
      if (autoToggle) autoToggle->SetIsOnWithoutNotify(false);
      OnAutoSettingsChanged.Invoke(false);
    }
  }
  PlayClick(::Audio::AudioKey::UI_Button_Switch_1);
}

void GraphicsSettingsUI::AutoToggle_OnValueChanged(bool on) {
  OnAutoSettingsChanged.Invoke(on);
  PlayClick(::Audio::AudioKey::UI_Button_Simple_1);
}

void GraphicsSettingsUI::Unsubscribe() {
  if (leftButton && leftId_) leftButton->onClick.RemoveListener(leftId_);
  if (rightButton && rightId_) rightButton->onClick.RemoveListener(rightId_);
  if (autoToggle && toggleId_) autoToggle->onValueChanged.RemoveListener(toggleId_);
  leftId_ = rightId_ = toggleId_ = 0;
}

void GraphicsSettingsUI::KillColorChange(bool complete) {
  for (auto& tween : colorChangeSequence) tween.Kill(complete);
  colorChangeSequence.clear();
}

void GraphicsSettingsUI::OnDisable() { KillColorChange(true); }

void GraphicsSettingsUI::OnDestroy() { Unsubscribe(); }

}  // namespace UI::Settings
