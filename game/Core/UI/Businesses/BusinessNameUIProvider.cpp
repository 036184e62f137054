#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"

#include "game/Core/Input/InputSystem.h"

namespace Core::UI::Providers {

void BusinessNameUIProvider::Apply(const std::string& text) {
  if (Instance) Instance->isShown = false;
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  OnBusinessNameHide.Invoke(text);
}

}  // namespace Core::UI::Providers
