#pragma once
// The stack of items a character carries. Items with a hand-take part go into the hand while held;
// a player's stack answers each change with a light haptic pulse.
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Characters {

class CharacterItemHolder : public ::Core::InteractableItems::ItemHolderBase {
 public:
  // The owner's kind, copied at Init; None for a holder nobody initialised (customers, assistants).
  CharacterType characterType = CharacterType::None;
  Engine::Ptr<ICharacter> character;

  void Init(ICharacter* owner);
  ICharacter* Character() const { return character.get(); }

  void AddItem(Item* item, bool isInvokeEvents = true) override;
  void RemoveItem(Item* item, bool isChangeItemsOrder = true, bool isInvokeEvents = true, bool isClearSlot = true) override;
  void InvokeOnItemAvailable(Item* item) override;
  // Packs the items to the front, then piles each slot on the item below it.
  void ChangeItemsOrder() override;
};

}  // namespace Core::Characters
