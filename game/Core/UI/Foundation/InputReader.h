#pragma once
// The on-screen joystick area: shown and tracking the pointer while player input is on, hidden
// and ignoring it while off.
#include "engine/core/Component.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"

namespace Core::UI {

class InputReader : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  // The canvas group over the joystick area.
  Engine::Ptr<Engine::UI::CanvasGroup> inputField;
  // The stick inside the area; found among the children when not set.
  Engine::Ptr<Engine::VirtualJoystick> joystick;

  void InputEnable(bool enable);
};

}  // namespace Core::UI
