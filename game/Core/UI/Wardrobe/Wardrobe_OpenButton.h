#pragma once
// The HUD button that opens the wardrobe, with the badge that tells of a new look.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Wardrobe {

class Wardrobe_OpenButton : public Engine::Behaviour,
                            public Providers::IOnScreenUIElement,
                            public ::Infrastructure::IManualAwakeOwner {
 public:
  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::TopAngle_Right;
  int32_t siblingIndex = 1;
  Engine::Ptr<Engine::UI::Button> button;
  // The badge; a button without one shows none.
  Engine::Ptr<Engine::UI::Image> alert;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  void ManualAwake() override;
  void Show();
  void Hide();
  void ShowAlert(bool show);
  bool IsAlertShown() const;

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();
  bool listening = false;
  // Looked up once and kept.
  mutable Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;
  mutable Engine::Ptr<Engine::UI::RectTransform> rectTransform;
};

}  // namespace Core::UI::Wardrobe
