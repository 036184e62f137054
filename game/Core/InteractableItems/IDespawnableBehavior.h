#pragma once
// The behaviour part of an item that can leave play: its effect, and its return to the pool.
namespace Core::InteractableItems {

class IDespawnableBehavior {
 public:
  virtual ~IDespawnableBehavior() = default;
  virtual void PlayDespawnVFX() = 0;
  virtual void Despawn() = 0;
};

}  // namespace Core::InteractableItems
