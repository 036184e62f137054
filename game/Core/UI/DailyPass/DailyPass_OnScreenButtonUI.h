#pragma once
// The HUD button that opens the daily pass, with the current level and its fill.
#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_OnScreenButtonUI : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;

  Engine::Ptr<Engine::UI::Button> openButton;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<::Core::UI::CustomSlider> fillSlider;
  // Turned by the fill: its z angle runs from 0 (empty) to -360 (full).
  Engine::Ptr<Engine::Transform> arrow;
  int level = 0;

  void ManualAwake() override;
  void Show() { ShowInPanel(kShowTime); }
  void Hide() { HideFromPanel(kShowTime); }
  void UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);
  bool IsShown() const { return gameObject()->activeSelf(); }

 private:
  bool awake_ = false;
};

}  // namespace Core::UI::DailyPass
