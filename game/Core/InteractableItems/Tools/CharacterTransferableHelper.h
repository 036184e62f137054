#pragma once
// Lays a carried customer into its carrier's arms while it is in the carrier's stack.
#include "engine/core/Component.h"

namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::InteractableItems::Items {
class Item;
}

namespace Core::InteractableItems::Tools {

class TransferableCharacter;

class CharacterTransferableHelper : public Engine::Behaviour {
 public:
  // The character's carried stack.
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> characterItemsHolder;

  // Called once by the owning hero or assistant while it sets itself up.
  void Init();
  void AddTransferableCharacter(TransferableCharacter* character);
  void AvailableTransferableCharacter(TransferableCharacter*) {}
  void RemoveTransferableCharacter(TransferableCharacter* character);

  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemAdded(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnItemAvailable(::Core::InteractableItems::ItemHolderBase* holder,
                                   ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnItemRemoved(::Core::InteractableItems::ItemHolderBase* holder,
                                 ::Core::InteractableItems::Items::Item* item);

  bool subscribed = false;
};

}  // namespace Core::InteractableItems::Tools
