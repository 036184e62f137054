#pragma once
// The behaviour part of an item held in a character's hands while it is carried.
#include "engine/core/Event.h"

namespace Core::InteractableItems {

class ICharacterHandTakeableBehavior {
 public:
  virtual ~ICharacterHandTakeableBehavior() = default;
  virtual Engine::Event<>& OnTake() = 0;
  virtual Engine::Event<>& OnRevertTake() = 0;
  virtual void Take() = 0;
  virtual void RevertTake() = 0;
};

}  // namespace Core::InteractableItems
