#pragma once
// A HUD counter or on-screen button: the root hands it to the HUD, which puts it into a panel.
#include <cstdint>

#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"

namespace Core::UI {
class OnScreenUIPart;
}

namespace Core::UI::Providers {

class IOnScreenUIElement : public IUIElement {
 public:
  virtual OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const = 0;
  virtual int32_t SiblingIndex() const = 0;
  // The slot animator on the element's layout element; none when it has none.
  virtual ::Core::UI::OnScreenUIPart* OnScreenUIPart() const = 0;
};

}  // namespace Core::UI::Providers
