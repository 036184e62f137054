#pragma once
// A character that carries a stack of items (the hero, customers, assistants).
namespace Core::InteractableItems {
class ItemHolderBase;
}

namespace Core::Characters {

class IItemHolderOwner {
 public:
  virtual ~IItemHolderOwner() = default;
  // None when the character carries no stack.
  virtual ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const = 0;
};

}  // namespace Core::Characters
