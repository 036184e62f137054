/*
 * Declares an on-screen element that tells the HUD where it belongs through its panel type and
 * sibling index, and that is set up by ManualAwake instead of its constructor. Both placement
 * values are plain fields, so they can differ for each instance.
 */
#pragma once
// The HUD button that opens the settings window.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class Settings_OpenButton : public Engine::Behaviour,
                            public Providers::IOnScreenUIElement,
                            public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.3f;

  // When left empty, ManualAwake looks for a button among the children, inactive ones included.
  Engine::Ptr<Engine::UI::Button> button;
  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::TopAngle_Right;
  int32_t siblingIndex = 0;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  void ManualAwake() override;

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();
  // True once the click listener is added; OnDestroy removes the listener only in that case.
  bool listening_ = false;
};

}  // namespace Core::UI
