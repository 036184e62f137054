#pragma once
// The piggy bank's HUD button at the left middle: the filling look with its progress panel, or
// the full look with its timer panel and alert. A press opens the window in the same state.
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::PiggyBank {

class PiggyBankOpenButton : public ::Core::UI::OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::UI::Button> openButton;
  Engine::Ptr<Engine::GameObject> openButtonAlertIcon;
  Engine::Ptr<Engine::GameObject> openButtonTimerPanel;
  Engine::Ptr<Engine::GameObject> openButtonProgressPanel;
  ::Audio::AudioKey openButtonSound = ::Audio::AudioKey::UI_Button_Simple_1;

  PiggyBankOpenButton() { siblingOrder = 1; }
  ~PiggyBankOpenButton() override;

  void ManualAwake() override;
  void Show(bool isCompleted);
  void Hide();
  bool IsCompleted() const { return isCompleted_; }

  void OpenButton_OnClick();

 private:
  bool isCompleted_ = false;
  bool listening_ = false;
};

}  // namespace Core::UI::PiggyBank
