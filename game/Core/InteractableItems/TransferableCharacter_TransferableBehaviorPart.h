#pragma once
// A carried customer's flight between holders: as any item's, except that the landing sound
// follows the customer, like the pickup sound.
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"

namespace Core::InteractableItems::Items {

class TransferableCharacter_TransferableBehaviorPart : public Item_TransferableBehaviorPart {
 public:
  void OnTransferEnd() override;
};

}  // namespace Core::InteractableItems::Items
