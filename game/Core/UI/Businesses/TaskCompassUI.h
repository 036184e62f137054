#pragma once
// The task compass's HUD button: its press asks for the next spend areas to be pointed at. Its slot
// in the panel grows in when the button comes and closes when it goes.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class TaskCompassUI : public Engine::Behaviour,
                      public Providers::IOnScreenUIElement,
                      public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kSlotShowTime = 0.3f;
  static constexpr float kSlotHideTime = 1.0f;

  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Right;
  int32_t siblingIndex = 0;
  Engine::Ptr<Engine::UI::Button> compassButton;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  void ManualAwake() override;
  void ShowButton();
  void HideButton();
  bool IsButtonShown() const { return compassButton && compassButton->gameObject()->activeSelf(); }

 protected:
  void OnDestroy() override;

 private:
  void CompassButton_OnClick();
  bool listening_ = false;
  // Taken on first use.
  mutable Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart_;
  mutable Engine::Ptr<Engine::UI::RectTransform> rectTransform_;
};

}  // namespace Core::UI
