#pragma once
// Anything the UI root places: its layout rectangle is the handle by which it is re-parented.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::Providers {

class IUIElement {
 public:
  virtual ~IUIElement() = default;
  // None when the element's object has no layout rectangle.
  virtual Engine::UI::RectTransform* RectTransform() const = 0;
};

// The element's handle: its layout rectangle, or the plain transform of an object made from a
// template without one; none for an element that is no component.
inline Engine::Transform* HandleOf(const IUIElement* element) {
  if (!element) return nullptr;
  if (Engine::Transform* rect = element->RectTransform()) return rect;
  if (auto* component = dynamic_cast<const Engine::Component*>(element)) return component->transform();
  return nullptr;
}

}  // namespace Core::UI::Providers
