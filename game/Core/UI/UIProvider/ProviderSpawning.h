#pragma once
// The create-once and despawn steps that providers share: a window template becomes a window
// registered under the provider's order, a HUD template an element registered on screen, and a
// despawn unregisters and destroys, emptying the provider's slot first when it still holds that
// one, so a caller reached during the destroy sees none.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

// When a HUD element's manual awake runs: most are woken before they are placed in their panel,
// some are placed first, and some are never woken by their provider.
enum class OnScreenAwake { BeforeRegister, AfterRegister, Never };

// The window, woken when `awake` (and it has a manual awake), registered under `order`; none
// without a template.
template <class Window>
Engine::Ptr<Window> SpawnWindow(const Engine::Template& prefab, int order, bool awake = true) {
  auto window = Engine::Instantiate<Window>(prefab);
  if (!window) return {};
  if constexpr (requires(Window& w) { w.ManualAwake(); })
    if (awake) window->ManualAwake();
  UIRoot::RegisterUI(order, static_cast<Foundation::IConfigurableUIElement*>(window.get()));
  return window;
}

template <class Element>
Engine::Ptr<Element> SpawnOnScreen(const Engine::Template& prefab, OnScreenAwake awake = OnScreenAwake::BeforeRegister) {
  auto element = Engine::Instantiate<Element>(prefab);
  if (!element) return {};
  constexpr bool kWakes = requires(Element& e) { e.ManualAwake(); };
  if constexpr (kWakes)
    if (awake == OnScreenAwake::BeforeRegister) element->ManualAwake();
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(element.get()));
  if constexpr (kWakes)
    if (awake == OnScreenAwake::AfterRegister) element->ManualAwake();
  return element;
}

template <class Element>
void Despawn(Engine::Ptr<Element>& slot, Element* element) {
  if (!element) return;
  if (slot.get() == element) slot = {};
  if constexpr (std::is_base_of_v<IOnScreenUIElement, Element>)
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(element));
  else
    UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(element)));
  Engine::Object::Destroy(element->gameObject());
}

// Despawns whatever the slot holds.
template <class Element>
void Despawn(Engine::Ptr<Element>& slot) {
  Element* held = slot.get();
  Despawn(slot, held);
}

}  // namespace Core::UI::Providers
