#pragma once
// The information line under the steps tutorial's cards, with the button that closes the window.
#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"

namespace Core::UI {

class StepsTutorialUI;

class StepsTutorialDownInfo : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<StepsTutorialUI> owner;

  // A click on the close button hides the window through its provider.
  virtual void Init(StepsTutorialUI* window);
};

}  // namespace Core::UI
