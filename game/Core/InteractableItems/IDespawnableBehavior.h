#pragma once
// The behaviour part of an item that can leave play: its effect, and its return to the pool.
#include "engine/core/Event.h"

namespace Core::InteractableItems {

class IDespawnableBehavior {
 public:
  virtual ~IDespawnableBehavior() = default;
  // Raised with the part once the item went back to its pool.
  virtual Engine::Event<IDespawnableBehavior*>& OnDespawned() = 0;
  virtual void Despawn() = 0;
  virtual void PlayDespawnVFX() = 0;
};

}  // namespace Core::InteractableItems
