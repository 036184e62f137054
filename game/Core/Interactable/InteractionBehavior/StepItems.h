#pragma once
// What item steps do to one item: despawn it through its despawnable part, and take or use it
// through its parts by a transfer mode. An item without the part is left alone.
#include "engine/core/Transform.h"
#include "game/Core/Interactable/Enums/TransferMode.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::Interactable::InteractionBehavior::StepItems {

// True when the item had a despawnable part.
bool Despawn(::Core::InteractableItems::Items::Item& item, bool withVfx);
// Despawns through the part, or else hands the item back to its pool (or destroys it).
void DespawnOrReturn(::Core::InteractableItems::Items::Item& item, bool withVfx);
// Takeable: Take into the character's right hand (RevertTake with isRevert); Usable: DoUse
// (RevertUse with isRevert).
void ApplyTransferMode(::Core::InteractableItems::Items::Item& item, Enums::TransferMode mode, bool isRevert,
                       ::Core::Characters::ICharacter* character);

}  // namespace Core::Interactable::InteractionBehavior::StepItems
