#pragma once
// The graphics block of the settings screen: a quality bar of coloured segments stepped by a left
// and a right button over a table of named levels, and an auto toggle. It only reports choices;
// the graphics settings controller saves them and calls back with the saved level to redraw.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace UI::Settings {

// One quality entry.
struct GraphicsSettings {
  std::shared_ptr<Core::Localization::LocalizationTextSetter> Name;
  Engine::Color Color = Engine::Color::white();
  int QualityLevel = 0;
};

class GraphicsSettingsUI : public Engine::Behaviour {
 public:
  Engine::Event<int> OnQualitySettingsChanged;
  Engine::Event<bool> OnAutoSettingsChanged;

  Engine::Ptr<Engine::UI::Text> qualityText;
  std::vector<Engine::Ptr<Engine::UI::Image>> qualityBarParts;
  Engine::Ptr<Engine::UI::Button> leftButton;
  Engine::Ptr<Engine::UI::Button> rightButton;
  Engine::Ptr<Engine::UI::Toggle> autoToggle;
  // Kept sorted by QualityLevel; the levels are 0 to the count − 1.
  std::vector<GraphicsSettings> graphicsSettings;
  Engine::Color disabledPartColor = Engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
  float changeQualityTime = 0.2f;
  std::shared_ptr<const Engine::AnimationCurve> changeQualityCurve;

  // Hooks the controls, builds the table, shows the saved level and sets the toggle with
  // notification (a change counts as a tap).
  void Init(int qualityLevel, bool autoQualityEnabled);
  // Shows a level, clamped to the table.
  void SetQualitySettings(int qualityLevel);
  void ApplyAutoSettings(bool value) { OnAutoSettingsChanged.Invoke(value); }
  void SetQualityBarText(const std::string& text);
  void SetQualityBarText(Core::Localization::LocalizationTextSetter& text);

  const GraphicsSettings* currentSettings() const { return current_; }
  int currentLevel() const { return current_ ? current_->QualityLevel : 0; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Step(int delta);
  void AutoToggle_OnValueChanged(bool on);
  void Unsubscribe();
  int LastLevel() const { return static_cast<int>(settingsTable.size()) - 1; }

  std::map<int, GraphicsSettings> settingsTable;
  const GraphicsSettings* current_ = nullptr;
  // The running colour change: one tween per coloured part, started together.
  std::vector<Engine::Tweening::Tween> colorChangeSequence;
  void KillColorChange(bool complete);
  Engine::SubscriptionId leftId_ = 0;
  Engine::SubscriptionId rightId_ = 0;
  Engine::SubscriptionId toggleId_ = 0;
};

}  // namespace UI::Settings
