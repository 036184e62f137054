#pragma once
// One moving part of a door group: how it opens (for a character, which may be none) and closes.
#include "engine/core/Core.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Core::DoorsSystem {

class AbstractDoor : public Engine::Behaviour {
 public:
  using Character = Core::Characters::IInteractableObject;

  virtual void Open(Character* character) = 0;
  virtual void Close() = 0;
};

}  // namespace Core::DoorsSystem
