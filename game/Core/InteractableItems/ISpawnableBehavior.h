#pragma once
// The behaviour part of an item that pops in when it is spawned.
#include "engine/core/Event.h"

namespace Core::InteractableItems {

class ISpawnableBehavior {
 public:
  virtual ~ISpawnableBehavior() = default;
  virtual Engine::Event<>& OnSpawned() = 0;
  virtual void PlaySpawnAnimation() = 0;
};

}  // namespace Core::InteractableItems
