/*
 * Works on a single item through the optional behavior parts it carries. Despawning falls back to
 * the pool when the part is missing, whereas taking and using are skipped without their part.
 */
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

#include "engine/core/Pool.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/IUsableBehavior.h"

namespace Core::Interactable::InteractionBehavior::StepItems {

using ::Core::InteractableItems::Items::Item;

// False means the item was not touched, which lets DespawnOrReturn choose the pool without
// despawning twice.
bool Despawn(Item& item, bool withVfx) {
  Engine::Ptr<::Core::InteractableItems::IDespawnableBehavior> part;
  if (!item.TryGetInteractableItemsBehavior(part) || !part) return false;
  // The effect is started while the item is still in play, before the part despawns it.
  if (withVfx) part->PlayDespawnVFX();
  part->Despawn();
  return true;
}

void DespawnOrReturn(Item& item, bool withVfx) {
  // On the pool path no effect is played, even with withVfx set.
  if (!Despawn(item, withVfx)) Engine::Pool::Despawn(&item);
}

void ApplyTransferMode(Item& item, Enums::TransferMode mode, bool isRevert, ::Core::Characters::ICharacter* character) {
  using Enums::TransferMode;
  // The flags are tested independently, so a mode with both set handles the take part first and
  // then the use part, in the same order when reverting.
  if (Enums::HasFlag(mode, TransferMode::Takeable)) {
    Engine::Ptr<::Core::InteractableItems::ITakeableBehavior> takeable;
    if (item.TryGetInteractableItemsBehavior(takeable) && takeable) {
      if (isRevert) {
        takeable->RevertTake();
      } else {
        // The character matters only here; without one, or without a model, Take receives a null
        // hand.
        auto* model = character ? character->Visual() : nullptr;
        takeable->Take(model ? model->RightHand() : nullptr);
      }
    }
  }
  if (Enums::HasFlag(mode, TransferMode::Usable)) {
    Engine::Ptr<::Core::InteractableItems::IUsableBehavior> usable;
    if (item.TryGetInteractableItemsBehavior(usable) && usable) {
      if (isRevert) {
        usable->RevertUse();
      } else {
        usable->DoUse();
      }
    }
  }
}

}  // namespace Core::Interactable::InteractionBehavior::StepItems
