#pragma once
// The behaviour part of an item that can be put into a hand (or any other transform) and back.
#include "engine/core/Transform.h"

namespace Core::InteractableItems {

class ITakeableBehavior {
 public:
  virtual ~ITakeableBehavior() = default;
  virtual Engine::Event<>& OnTake() = 0;
  virtual Engine::Event<>& OnRevertTake() = 0;
  // Attaches the item to `parent` with the part's take placement.
  virtual void Take(Engine::Transform* parent) = 0;
  // Restores the placement the item had before the take.
  virtual void RevertTake() = 0;
};

}  // namespace Core::InteractableItems
