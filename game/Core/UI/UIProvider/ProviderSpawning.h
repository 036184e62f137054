#pragma once
// The create-once and despawn steps that providers share: a window template becomes a woken window
// registered under the provider's order, a HUD template a woken element registered on screen, and
// a despawn unregisters and destroys, emptying the provider's slot when it still holds that one.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

template <class Window>
Engine::Ptr<Window> SpawnWindow(const Engine::Template& prefab, int order) {
  auto window = Engine::Instantiate<Window>(prefab);
  if (!window) return {};
  window->ManualAwake();
  UIRoot::RegisterUI(order, static_cast<Foundation::IConfigurableUIElement*>(window.get()));
  return window;
}

template <class Element>
Engine::Ptr<Element> SpawnOnScreen(const Engine::Template& prefab) {
  auto element = Engine::Instantiate<Element>(prefab);
  if (!element) return {};
  element->ManualAwake();
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(element.get()));
  return element;
}

template <class Element>
void Despawn(Engine::Ptr<Element>& slot, Element* element) {
  if (!element) return;
  if constexpr (std::is_base_of_v<IOnScreenUIElement, Element>)
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(element));
  else
    UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(element)));
  if (slot.get() == element) slot = {};
  Engine::Object::Destroy(element->gameObject());
}

}  // namespace Core::UI::Providers
