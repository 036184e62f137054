#pragma once
// A HUD element with its authored panel, place in the panel and optional slot animator, kept once
// here for the buttons and panels that have nothing else in common.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"

namespace Core::UI {

class OnScreenUIElement : public Engine::Behaviour, public Providers::IOnScreenUIElement {
 public:
  Providers::OnScreenUIProvider::OnScreenUIPanelType onScreenUIPanelType =
      Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  int32_t siblingOrder = 0;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  Engine::UI::RectTransform* RectTransform() const override { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return onScreenUIPanelType; }
  int32_t SiblingIndex() const override { return siblingOrder; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override { return onScreenUIPart.get(); }

 protected:
  // A hidden element makes room in its panel over `time` before it appears; a shown one is left.
  void ShowInPanel(float time) {
    if (!gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Show(time);
    gameObject()->SetActive(true);
  }
  void HideFromPanel(float time) {
    if (gameObject()->activeSelf() && onScreenUIPart) onScreenUIPart->Hide(time);
    gameObject()->SetActive(false);
  }
};

}  // namespace Core::UI
