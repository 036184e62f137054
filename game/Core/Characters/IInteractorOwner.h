#pragma once
// A character that touches areas through its own trigger. The default bodies switch the trigger's
// object on and off and ignore a missing trigger.
#include "engine/core/Core.h"

namespace Core::Interactions {
class Interactor;
}

namespace Core::Characters {

class IInteractorOwner {
 public:
  virtual ~IInteractorOwner() = default;
  virtual ::Core::Interactions::Interactor* Interactor() const = 0;
  virtual void EnableInteractor();
  virtual void DisableInteractor();
};

}  // namespace Core::Characters
