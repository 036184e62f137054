#pragma once
// A trigger target that a character's interactor reports to when it starts touching it.
#include "game/Core/Characters/IInteractableObject.h"

namespace Core::Interactions {

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual bool IsInteractionEnabled() const = 0;
  virtual void SetIsInteractionEnabled(bool value) = 0;
  virtual void Interact(Core::Characters::IInteractableObject* character) = 0;
};

}  // namespace Core::Interactions
