#pragma once
// The HUD button of the pass tasks, with its alert while a done task waits to be collected; a press
// makes the tasks window and queues it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI::BattlePass {

class BattlePass_TasksOpenButton : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::GameObject> alert;

  BattlePass_TasksOpenButton();
  ~BattlePass_TasksOpenButton() override;

  void ManualAwake() override;
  void Show() { ShowInPanel(kShowTime); }
  void Hide() { HideFromPanel(kHideTime); }
  void ShowTaskAlert() { SetAlert(true); }
  void HideTaskAlert() { SetAlert(false); }

 private:
  void Button_OnClick();
  void SetAlert(bool on) {
    if (alert) alert->SetActive(on);
  }
  bool awake_ = false;
};

}  // namespace Core::UI::BattlePass
