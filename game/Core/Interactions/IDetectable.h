#pragma once
// A trigger target that also wants to know when a character stops touching it.
#include "game/Core/Interactions/IInteractable.h"

namespace Core::Interactions {

class IDetectable : public IInteractable {
 public:
  virtual void StopInteract(Core::Characters::IInteractableObject* character) = 0;
};

}  // namespace Core::Interactions
