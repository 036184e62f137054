/*
 * Spawns one item for each candidate holder and keeps it where there is room. GetItemData picks
 * the kind, CandidateHolders turns the add mode into a list of holders, and SpawnItems spawns,
 * checks, and then adds or gives back. An ordinary start completes whatever number was kept, while
 * CompleteImmediately looks at that number.
 */
#include "game/Core/Interactable/InteractionBehavior/SpawnAndAddItem_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::Items::Item;

namespace {

// The holder is reached through the character's scene object, which must carry an IItemHolderOwner
// component; a gap anywhere on the way yields null.
ItemHolderBase* HolderOf(::Core::Characters::IInteractableObject* character) {
  if (!character || !character->SceneObject()) return nullptr;
  auto owner = character->SceneObject()->GetComponent<::Core::Characters::IItemHolderOwner>();
  return owner ? owner->ItemsHolder() : nullptr;
}

// Both tests must pass: an item of cell size 2 is refused by a holder with an empty slot but a
// free space of 1.
bool HasRoomFor(const ItemHolderBase& holder, const Item& item) {
  return holder.HasEmptySlot() && holder.FreeSpaceSize() >= item.CellSize();
}

}  // namespace

// The flag alone decides the source: with it set, an unset itemToSpawn gives null even when
// itemDataToSpawn is filled.
const ::ItemData* SpawnAndAddItem_InteractionBehavior::GetItemData() const {
  if (isUseGenerateItemBehavior) return itemToSpawn ? itemToSpawn->NeedItem() : nullptr;
  return itemDataToSpawn.get();
}

void SpawnAndAddItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  SpawnItems();
  CompleteInteraction();
}

void SpawnAndAddItem_InteractionBehavior::CompleteImmediately() {
  CompleteInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  if (SpawnItems() == 0) CompleteInteraction();
}

// Missing holders are dropped, so SpawnItems can dereference each entry. The list may be empty,
// and then nothing is spawned. Only Area mode can give more than one holder.
std::vector<ItemHolderBase*> SpawnAndAddItem_InteractionBehavior::CandidateHolders() const {
  std::vector<ItemHolderBase*> holders;
  auto add = [&holders](ItemHolderBase* holder) {
    if (holder) holders.push_back(holder);
  };
  switch (addMode) {
    case AddMode::Holder:
      add(itemsHolderBase.get());
      break;
    case AddMode::Actor: {
      auto* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
      add(actor ? actor->ItemsHolder() : nullptr);
      break;
    }
    case AddMode::Interactor:
      if (interactorMode == InteractorMode::Area) {
        if (interactableArea)
          for (const auto& character : interactableArea->TriggeredCharacters()) add(HolderOf(character.get()));
      } else {
        // Place mode does not fall back to the step's own place: an unset customInteractablePlace
        // yields no holder.
        InteractablePlace* place = interactorMode == InteractorMode::Place ? customInteractablePlace.get() : WorkInteractablePlace();
        add(place ? HolderOf(place->CurrentInteractionCharacter()) : nullptr);
      }
      break;
  }
  return holders;
}

// Returns how many items were kept, which is at most one per candidate. With three characters at
// the area and one of them full, three items are spawned, one goes back to the pool and the result
// is 2.
int SpawnAndAddItem_InteractionBehavior::SpawnItems() {
  const ::ItemData* data = GetItemData();
  if (!data) {
    Engine::Log::Warning("Spawn step " + gameObject()->name() + " has no item kind to create", this);
    return 0;
  }
  int kept = 0;
  for (ItemHolderBase* holder : CandidateHolders()) {
    // The item has to exist before the room check, because its cell size is read from the
    // instance.
    auto item = Engine::Pool::Spawn<Item>(data->itemTemplate, holder->transform()->position(), Engine::Quat::identity);
    if (!item) continue;
    if (!HasRoomFor(*holder, *item)) {
      // Every mode asks for room: a full holder gets nothing, and the item goes back unseen.
      if (addMode == AddMode::Holder)
        Engine::Log::Warning("Spawn step " + gameObject()->name() + ": holder " + holder->gameObject()->name() +
                                 " has no free cell, no item is created",
                             this);
      Engine::Pool::Despawn(item.get());
      continue;
    }
    ++kept;
    // Init runs before the item enters the holder, and the available event is raised only once the
    // item is in it, so listeners find it there.
    item->Init();
    holder->AddItem(item.get(), true);
    holder->InvokeOnItemAvailable(item.get());
    Engine::Ptr<::Core::InteractableItems::ISpawnableBehavior> spawnable;
    // The animation is optional: an item without a spawnable part is still kept and counted.
    if (withAnimation && item->TryGetInteractableItemsBehavior(spawnable) && spawnable) spawnable->PlaySpawnAnimation();
  }
  return kept;
}

}  // namespace Core::Interactable::InteractionBehavior
