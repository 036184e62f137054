#pragma once
// A look switched on a reward card: glow, grayscale or particle effects.
namespace Core::UI::ConsumableItems {

class IConsumableItemHelper {
 public:
  virtual ~IConsumableItemHelper() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace Core::UI::ConsumableItems
