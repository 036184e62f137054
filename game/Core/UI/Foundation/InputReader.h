#pragma once
// The on-screen joystick area: shown and tracking the pointer while player input is on, hidden
// and ignoring it while off.
#include "engine/core/Component.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class InputReader : public Engine::Behaviour, public Providers::IUIElement {
 public:
  Engine::UI::RectTransform* RectTransform() const override;

  // The canvas group over the joystick area.
  Engine::Ptr<Engine::UI::CanvasGroup> inputField;
  // The stick inside the area; found among the children when not set.
  Engine::Ptr<Engine::VirtualJoystick> joystick;

  void InputEnable(bool enable);
};

}  // namespace Core::UI
