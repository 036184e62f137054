/*
 * Listens for the spawner's report that an actor has a task at a place, and fills that actor's
 * holder with items for the place. AddItemsToActor goes from the place to its entry, from the
 * entry to a part id, and from the id to a list of item data. Each item is then spawned from the
 * pool, initialised and put into the holder directly.
 */
#include "game/Core/Locations/PO_PostOffice/PO_ActorSpawnerHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Locations::PO_PostOffice {

void PO_ActorSpawnerHelper::Awake() {
  if (!autoActorSpawn) autoActorSpawn = GetComponent<Core::Spawners::AutoActorSpawn>();
  // Kept apart from the public field, so OnDestroy unsubscribes from the same spawner even if the
  // field has changed.
  subscribed_ = autoActorSpawn;
  if (subscribed_) subscribed_->OnActorHasTask.Add(this, &PO_ActorSpawnerHelper::AutoActorSpawn_OnActorHasTask);
}

void PO_ActorSpawnerHelper::OnDestroy() {
  if (subscribed_) subscribed_->OnActorHasTask.Remove(this, &PO_ActorSpawnerHelper::AutoActorSpawn_OnActorHasTask);
  subscribed_.reset();
}

void PO_ActorSpawnerHelper::AutoActorSpawn_OnActorHasTask(Core::Characters::ICharacter* character,
                                                          Core::Interactable::InteractablePlace* place) {
  AddItemsToActor(character, place);
}

void PO_ActorSpawnerHelper::AddItemsToActor(Core::Characters::ICharacter* character,
                                            Core::Interactable::InteractablePlace* place) {
  using Item = Core::InteractableItems::Items::Item;
  auto entry = std::find_if(possibleAddItemsToActor.begin(), possibleAddItemsToActor.end(),
                            [place](const AddItemsDependsFromPlacePart& e) { return place && e.place == place; });
  if (entry == possibleAddItemsToActor.end() || entry->addItemsToActorGenerateParts.empty()) return;
  const std::string id = entry->addItemsToActorGenerator ? entry->addItemsToActorGenerator->GetGeneratedValue()
                                                         : entry->addItemsToActorGenerateParts.front().partId;
  auto part = std::find_if(entry->addItemsToActorGenerateParts.begin(), entry->addItemsToActorGenerateParts.end(),
                           [&id](const AddItemsToActorGeneratePart& p) { return p.partId == id; });
  // An id that no part carries gives the customer nothing; there is no fallback to the first part
  // here.
  if (part == entry->addItemsToActorGenerateParts.end()) return;
  Core::InteractableItems::ItemHolderBase* holder = character ? character->ItemsHolder() : nullptr;
  if (!holder) return;
  for (const auto& data : part->addItems) {
    if (!data) continue;
    // Checked for each item, as every add can use up a slot. With 3 items and 2 free slots, two
    // are handed over and the third ends the loop with a warning.
    if (!holder->HasEmptySlot()) {
      Engine::Log::Warning("A customer's stack is full: it gets no more items from " + gameObject()->name(), this);
      return;
    }
    auto item = Engine::Pool::Spawn<Item>(data->itemTemplate, holder->transform()->position(), Engine::Quat::identity);
    if (!item) continue;
    // Data already on the item is kept. Missing data is filled in before Init, so that Init runs
    // with it in place.
    if (!item->ItemData()) item->SetItemData(data.get());
    item->Init();
    Engine::Ptr<Core::InteractableItems::ISpawnableBehavior> spawnable;
    if (item->TryGetInteractableItemsBehavior(spawnable) && spawnable) spawnable->PlaySpawnAnimation();
    holder->AddItem(item.get(), true);
    // The item does not fly in, so it is reported as available right after the add.
    holder->InvokeOnItemAvailable(item.get());
    // Comes after the add, so the item rests without offset under the parent it has by then.
    item->transform()->SetLocalPositionAndRotation(Engine::Vector3(0.0f), Engine::Quat::identity);
  }
}

}  // namespace Core::Locations::PO_PostOffice
