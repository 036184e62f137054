#pragma once
// The HUD button that opens the wardrobe, with its alert badge.
#include "engine/core/Core.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI::Providers {

class WardrobeOpenButtonUI : public Engine::Behaviour, public IUIElement {
 public:
  Engine::Ptr<Engine::GameObject> alert;

  Engine::UI::RectTransform* RectTransform() const override;
  void Show(bool withAlert);
  void Hide();
};

}  // namespace Core::UI::Providers
