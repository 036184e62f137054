#pragma once
// The graphics block of the settings screen: a quality bar stepped by a left and a right button,
// and an auto toggle. Stepping by hand also switches auto off, and reports both.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace Core::UI {

class GraphicsSettingsUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> leftButton;
  Engine::Ptr<Engine::UI::Button> rightButton;
  Engine::Ptr<Engine::UI::Toggle> autoToggle;
  Engine::Ptr<CustomSlider> qualityBar;
  int levelCount = 4;  // the graphics presets, low (0) to ultra

  Engine::Event<int> OnQualitySettingsChanged;
  Engine::Event<bool> OnAutoSettingsChanged;

  // Subscribes the buttons and the toggle, builds the table of levels, shows the level and sets
  // the toggle (without notification).
  void Init(int qualityLevel, bool autoQualityEnabled);
  // Shows the level, clamped to the levels the screen knows.
  void SetQualitySettings(int qualityLevel);

  int currentLevel() const { return currentLevel_; }

  void OnDestroy() override;

 private:
  void Step(int delta);
  void Unsubscribe();

  std::vector<float> levelValues_;  // bar position of each level
  int currentLevel_ = 0;
  Engine::SubscriptionId leftId_ = 0;
  Engine::SubscriptionId rightId_ = 0;
  Engine::SubscriptionId toggleId_ = 0;
};

}  // namespace Core::UI
