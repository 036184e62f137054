/*
 * Watches the carrier's holder and switches a carried customer between its carried and normal
 * state. When such an item is added, its takeable part takes the pose and its animator starts the
 * laying animation; when it is removed, both are undone. Init makes the subscriptions and the
 * subscribed flag pairs them with their removal in OnDestroy.
 */
#include "game/Core/InteractableItems/Tools/CharacterTransferableHelper.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::InteractableItems::Tools {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::Items::Item;

namespace {
::Core::Characters::Actors::CharacterAnimatorController* AnimatorOf(TransferableCharacter* character) {
  // Either link may be missing: a null character or one without an actor gives null, and callers
  // then skip the animation.
  auto* actor = character ? character->Actor() : nullptr;
  return actor ? actor->AnimatorController() : nullptr;
}
}  // namespace

void CharacterTransferableHelper::Init() {
  // The flag keeps a repeated call from adding the handlers twice. Without a holder it stays
  // false, so a later call can still subscribe.
  if (subscribed || !characterItemsHolder) return;
  subscribed = true;
  characterItemsHolder->OnItemAdded.Add(this, &CharacterTransferableHelper::ItemsHolder_OnItemAdded);
  characterItemsHolder->OnItemAvailable.Add(this, &CharacterTransferableHelper::ItemsHolder_OnItemAvailable);
  characterItemsHolder->OnItemRemoved.Add(this, &CharacterTransferableHelper::ItemsHolder_OnItemRemoved);
}

void CharacterTransferableHelper::OnDestroy() {
  if (!subscribed || !characterItemsHolder) return;
  subscribed = false;
  characterItemsHolder->OnItemAdded.Remove(this, &CharacterTransferableHelper::ItemsHolder_OnItemAdded);
  characterItemsHolder->OnItemAvailable.Remove(this, &CharacterTransferableHelper::ItemsHolder_OnItemAvailable);
  characterItemsHolder->OnItemRemoved.Remove(this, &CharacterTransferableHelper::ItemsHolder_OnItemRemoved);
}

void CharacterTransferableHelper::ItemsHolder_OnItemAdded(ItemHolderBase*, Item* item) {
  // The pose is applied on the added event, not on the available one, whose handler has an empty
  // body. Items of other types fail the cast and are ignored.
  if (auto* character = dynamic_cast<TransferableCharacter*>(item)) AddTransferableCharacter(character);
}

void CharacterTransferableHelper::ItemsHolder_OnItemAvailable(ItemHolderBase*, Item* item) {
  if (auto* character = dynamic_cast<TransferableCharacter*>(item)) AvailableTransferableCharacter(character);
}

void CharacterTransferableHelper::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item* item) {
  if (auto* character = dynamic_cast<TransferableCharacter*>(item)) RemoveTransferableCharacter(character);
}

void CharacterTransferableHelper::AddTransferableCharacter(TransferableCharacter* character) {
  if (!character) return;
  Engine::Ptr<::Core::InteractableItems::ITakeableBehavior> takeable;
  // Without a takeable part the laying animation is not started either.
  if (!character->TryGetInteractableItemsBehavior(takeable)) return;
  // With a null parent the customer's takeable part changes only the pose and leaves the customer
  // under its present parent.
  takeable->Take(nullptr);
  if (auto* animator = AnimatorOf(character)) animator->PlayLayingInHandAnimation(true);
}

void CharacterTransferableHelper::RemoveTransferableCharacter(TransferableCharacter* character) {
  if (!character) return;
  // Switched off before the takeable part is looked up, so the animation ends even when there is
  // no such part.
  if (auto* animator = AnimatorOf(character)) animator->PlayLayingInHandAnimation(false);
  Engine::Ptr<::Core::InteractableItems::ITakeableBehavior> takeable;
  if (character->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
}

}  // namespace Core::InteractableItems::Tools
