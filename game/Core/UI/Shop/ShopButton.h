#pragma once
// The HUD button that opens the shop: online it asks the shop to open, offline it shows the
// no-internet warning at itself. Its red dot tells of something new in the shop.
#include <cstdint>

#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI {

class ShopButton : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::GameObject> redDot;

  ShopButton() { onScreenUIPanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Left; }
  ~ShopButton() override;

  void ManualAwake() override;
  void Init(bool isShopEnabled);
  void Show();
  void Hide();
  void ActivateAlert(bool isActive);

 private:
  void Button_OnClick();
  bool listening_ = false;
};

}  // namespace Core::UI
