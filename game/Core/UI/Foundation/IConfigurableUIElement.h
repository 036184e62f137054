#pragma once
// A full window or popup: it carries the flags it blocks while shown.
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI::Foundation {

class IConfigurableUIElement : public Providers::IUIElement {
 public:
  virtual const UIConfig& Config() const = 0;
};

}  // namespace Core::UI::Foundation
