/*
 * Spawns one item, with the marker icon set first, and completes in the same call; without a
 * spawner or item data it completes having made nothing.
 */
#include "game/Core/Interactable/InteractionBehavior/ItemSpawn_InteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Interactable::InteractionBehavior {

void ItemSpawn_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (itemSpawner && itemData) {
    itemSpawner->SetItemMarkerIcon(itemData->icon);
    auto item = itemSpawner->SpawnItem(itemData.get(), spawnWithAnimation);
    // The cast gives null for a null item as for one of another class, so both skip the customer
    // part.
    if (auto* carried = dynamic_cast<::Core::InteractableItems::Tools::TransferableCharacter*>(item.get())) {
      if (carried->actor && carried->actor->Mover()) carried->actor->Mover()->DisableNavMeshAgent();
      carried->SetType(itemData->Type());
    }
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
