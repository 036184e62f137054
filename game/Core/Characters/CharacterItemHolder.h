#pragma once
// The stack of items a character carries. Its owner makes itself the holder's owner, so items it
// picks up remember who carried them last.
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Characters {

class CharacterItemHolder : public ::Core::InteractableItems::ItemHolderBase {
 public:
  // The owner's kind, copied at Init; None for a holder nobody initialised (customers).
  CharacterType characterType = CharacterType::None;
  Engine::Ptr<IInteractableObject> character;

  void Init(IInteractableObject* owner);
  IInteractableObject* Character() const { return character.get(); }
};

}  // namespace Core::Characters
