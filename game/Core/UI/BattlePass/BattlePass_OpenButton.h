#pragma once
// The HUD button of the season pass: the current pass level and its progress, the alert with its
// rays while a level reward waits; a press opens the pass screen.
#include "engine/core/Object.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::BattlePass {

class BattlePass_OpenButton : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::GameObject> alert;
  Engine::Ptr<Engine::GameObject> rays;
  Engine::Ptr<::Core::UI::CustomSlider> customSlider;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;

  BattlePass_OpenButton();
  ~BattlePass_OpenButton() override;

  void ManualAwake() override;
  // The current progress over what the current level needs, at once; no progress for a level
  // that needs nothing.
  void SetProgressValue();
  void SetLevelText();
  void Init() {
    SetProgressValue();
    SetLevelText();
  }
  // The first show looks like any other.
  void Show(bool isFirstShow);
  void Hide();
  void ShowAlert() { SetAlert(true); }
  void HideAlert() { SetAlert(false); }

 private:
  void Button_OnClick();
  void SetAlert(bool on);
  bool awake_ = false;
};

}  // namespace Core::UI::BattlePass
