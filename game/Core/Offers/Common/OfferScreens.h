#pragma once
// How the offer families' providers make and remove their windows and HUD buttons: from a
// template, registered with the UI root, and gone again together.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::Offers::Screens {

// The component of a new instance of `source`; none, with a log line naming `what`, when the
// template does not carry one.
template <class T>
Engine::Ptr<T> Spawn(const Engine::Template& source, const std::string& what) {
  auto object = Engine::Instantiate(source);
  auto found = object ? object->GetComponent<T>() : Engine::Ptr<T>();
  if (!found) {
    Engine::Log::Error("<color=red>Something went wrong.. No template for " + what + "; it is not made.</color>");
    if (object) Engine::Object::Destroy(object.get());
  }
  return found;
}

template <class Window>
void RegisterWindow(int order, Window* window) {
  ::Core::UI::UIRoot::RegisterUI(order, static_cast<::Core::UI::Foundation::IConfigurableUIElement*>(window));
}

template <class Button>
void RegisterButton(Button* button) {
  ::Core::UI::UIRoot::RegisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(button));
}

template <class Window>
void DespawnWindow(Engine::Ptr<Window>& window) {
  if (!window) return;
  ::Core::UI::UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IUIElement*>(window.get()));
  Engine::Object::Destroy(window->gameObject());
  window = {};
}

template <class Button>
void DespawnButton(Engine::Ptr<Button>& button) {
  if (!button) return;
  ::Core::UI::UIRoot::UnregisterUI(static_cast<::Core::UI::Providers::IOnScreenUIElement*>(button.get()));
  Engine::Object::Destroy(button->gameObject());
  button = {};
}

}  // namespace Core::Offers::Screens
