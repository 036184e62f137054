#pragma once
// The behaviour part of an item that changes its looks while a customer uses it.
namespace Core::InteractableItems {

class IUsableBehavior {
 public:
  virtual ~IUsableBehavior() = default;
  virtual void DoUse() = 0;
  virtual void RevertUse() = 0;
};

}  // namespace Core::InteractableItems
