#pragma once
// A HUD element with its authored panel, place in the panel and optional slot animator, kept once
// here for the buttons and panels that have nothing else in common.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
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
};

}  // namespace Core::UI
