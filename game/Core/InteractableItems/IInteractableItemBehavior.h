#pragma once
// A behaviour part of an item. Items are pooled, so every part is set up again on each spawn.
namespace Core::InteractableItems {

class IInteractableItemBehavior {
 public:
  virtual ~IInteractableItemBehavior() = default;
  virtual void Init() = 0;
};

}  // namespace Core::InteractableItems
