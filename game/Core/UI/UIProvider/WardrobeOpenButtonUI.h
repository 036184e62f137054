#pragma once
// The HUD button that opens the wardrobe, with its alert badge.
#include "engine/core/Core.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"

namespace Core::UI::Providers {

class WardrobeOpenButtonUI : public Engine::Behaviour, public IOnScreenUIElement {
 public:
  Engine::Ptr<Engine::GameObject> alert;
  // Where the HUD puts the button.
  OnScreenUIProvider::OnScreenUIPanelType panelType = OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  int32_t siblingIndex = 0;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  Engine::UI::RectTransform* RectTransform() const override;
  OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override { return onScreenUIPart.get(); }
  void Show(bool withAlert);
  void Hide();
};

}  // namespace Core::UI::Providers
