#pragma once
// Anything the UI root places: its layout rectangle is the handle by which it is re-parented.
namespace Engine::UI {
class RectTransform;
}

namespace Core::UI::Providers {

class IUIElement {
 public:
  virtual ~IUIElement() = default;
  // None when the element's object has no layout rectangle.
  virtual Engine::UI::RectTransform* RectTransform() const = 0;
};

}  // namespace Core::UI::Providers
