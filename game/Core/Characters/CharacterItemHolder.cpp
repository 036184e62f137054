#include "game/Core/Characters/CharacterItemHolder.h"

namespace Core::Characters {

void CharacterItemHolder::Init(IInteractableObject* owner) {
  character = owner;
  this->owner = owner;
  characterType = owner ? owner->Type() : CharacterType::None;
}

}  // namespace Core::Characters
