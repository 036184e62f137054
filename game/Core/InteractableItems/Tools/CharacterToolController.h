#pragma once
// The tool a character holds in hand for tool steps. So far it only knows its character; the
// tools themselves come with the tool steps.
#include "engine/core/Core.h"
#include "game/Core/Characters/ICharacter.h"

namespace Core::InteractableItems::Tools {

class CharacterToolController : public Engine::Behaviour {
 public:
  void Init(::Core::Characters::ICharacter* owner) { character = owner; }
  ::Core::Characters::ICharacter* Character() const { return character.get(); }

 private:
  Engine::Ptr<::Core::Characters::ICharacter> character;
};

}  // namespace Core::InteractableItems::Tools
