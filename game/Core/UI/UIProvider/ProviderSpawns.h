#pragma once
// How a provider makes its windows and HUD elements from their templates and removes them again:
// a window registers with the UI root under the provider's draw order, a HUD element in its panel.
// Removing clears the provider's reference first, so a caller reached during the destroy sees none.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers::Spawns {

// The window, its manual awake when `awake`, registered under `order`; none without a template.
template <class Window>
Engine::Ptr<Window> MakeWindow(const Engine::Template& prefab, int order, bool awake) {
  auto window = Engine::Instantiate<Window>(prefab);
  if (!window) return window;
  if constexpr (requires(Window& w) { w.ManualAwake(); })
    if (awake) window->ManualAwake();
  UIRoot::RegisterUI(order, static_cast<Foundation::IConfigurableUIElement*>(window.get()));
  return window;
}

// The HUD element placed in its panel, then its manual awake when `awake`.
template <class Element>
Engine::Ptr<Element> MakeOnScreen(const Engine::Template& prefab, bool awake) {
  auto element = Engine::Instantiate<Element>(prefab);
  if (!element) return element;
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(element.get()));
  if constexpr (requires(Element& e) { e.ManualAwake(); })
    if (awake) element->ManualAwake();
  return element;
}

template <class Window>
void DespawnWindow(Engine::Ptr<Window>& spawned) {
  auto window = spawned;
  spawned = {};
  if (!window) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(window.get())));
  Engine::Object::Destroy(window->gameObject());
}

template <class Element>
void DespawnOnScreen(Engine::Ptr<Element>& spawned) {
  auto element = spawned;
  spawned = {};
  if (!element) return;
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(element.get()));
  Engine::Object::Destroy(element->gameObject());
}

}  // namespace Core::UI::Providers::Spawns
