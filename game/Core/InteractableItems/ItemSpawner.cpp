/*
 * Puts pooled items into a holder's empty cells and passes on the holder's events. The SpawnItem
 * overloads and the fill loop meet in Spawn, which finds a cell, takes an object from the pool,
 * adds its item to the holder and then initialises it. Questions about the template go through
 * Facts, which builds a throwaway copy and caches what it reads.
 */
#include "game/Core/InteractableItems/ItemSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::InteractableItems::Items {

void ItemSpawner::OnValidate() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<ItemHolder>(true);
  if (!interactableArea) interactableArea = GetComponentInChildren<Core::Interactions::InteractableArea>(true);
}

void ItemSpawner::Awake() {
  // Kept apart from the public itemsHolder, so OnDestroy unsubscribes from this same holder even
  // if that field is reassigned.
  subscribedHolder_ = itemsHolder;
  if (!subscribedHolder_) return;
  subscribedHolder_->OnItemAdded.Add(this, &ItemSpawner::ItemsHolder_OnItemAdded);
  subscribedHolder_->OnItemRemoved.Add(this, &ItemSpawner::ItemsHolder_OnItemRemoved);
}

void ItemSpawner::OnEnable() {
  if (spawnAllAtStart) SpawnAllItemsImmediately();
}

void ItemSpawner::OnDestroy() {
  if (subscribedHolder_) {
    subscribedHolder_->OnItemAdded.Remove(this, &ItemSpawner::ItemsHolder_OnItemAdded);
    subscribedHolder_->OnItemRemoved.Remove(this, &ItemSpawner::ItemsHolder_OnItemRemoved);
  }
  subscribedHolder_ = nullptr;
}

// Listeners receive this spawner in place of the holder. An override that does not call this
// version stops the relay.
void ItemSpawner::ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* item) { OnItemAdded.Invoke(this, item); }
void ItemSpawner::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) { OnItemRemoved.Invoke(this, item); }

const ItemSpawner::TemplateFacts& ItemSpawner::Facts() const {
  // The cache is keyed by template, so assigning another itemTemplate causes one new read.
  if (facts_.of == itemTemplate) return facts_;
  // Reset first, so a template without an Item reports None and null instead of the previous
  // template's facts.
  facts_ = TemplateFacts{itemTemplate};
  if (!itemTemplate) return facts_;
  // Built on an inactive object, so none of its components wakes up, then thrown away.
  auto probe = Engine::GameObject::Create("item template probe");
  probe->SetActive(false);
  itemTemplate.builder()(*probe);
  if (auto item = probe->GetComponent<Item>()) {
    facts_.type = item->Type();
    facts_.data = item->ItemData();
  }
  Engine::Object::DestroyImmediate(probe.get());
  return facts_;
}

::ItemType ItemSpawner::ItemType() const { return Facts().type; }
const ::ItemData* ItemSpawner::TemplateItemData() const { return Facts().data; }

Engine::Ptr<Item> ItemSpawner::SpawnItem(const ::ItemData* data, bool withAnimation) {
  if (!data) return nullptr;
  return Spawn(data->itemTemplate, data, withAnimation);
}

Engine::Ptr<Item> ItemSpawner::SpawnItem(const Engine::Template& original, bool withAnimation) {
  return Spawn(original, nullptr, withAnimation);
}

Engine::Ptr<Item> ItemSpawner::Spawn(const Engine::Template& original, const ::ItemData* data, bool withAnimation) {
  if (!original || !itemsHolder) return nullptr;
  // Spawning into a full holder would lose the item; callers ask first.
  ItemSlot* slot = itemsHolder->GetFirstEmptySlot();
  if (!slot) return nullptr;
  Engine::Transform* at = slot->transform();
  // The cell is both the pose and the parent, so the item starts in place and needs no flight.
  auto object = Engine::Pool::Spawn(original, at->position(), at->rotation(), at);
  if (!object) return nullptr;
  auto item = object->GetComponent<Item>();
  if (!item) {
    Engine::Log::Error("The template \"" + original.key() + "\" has no Item.", this);
    // Given back to the pool, so the unusable object does not stay under the cell.
    Engine::Pool::Despawn(object.get());
    return nullptr;
  }
  // A kind's template that does not name its data yet gets it before the holder's handlers look.
  if (data && !item->ItemData()) item->SetItemData(data);
  // The add comes before Init, so handlers of the add event must not rely on what Init sets up.
  itemsHolder->AddItem(item.get(), true);
  item->Init();
  // Reported after Init, so landing listeners get an initialised item.
  if (invokeItemAvailable) itemsHolder->InvokeOnItemAvailable(item.get());
  Engine::Ptr<ISpawnableBehavior> spawnable;
  if (withAnimation && item->TryGetInteractableItemsBehavior(spawnable)) spawnable->PlaySpawnAnimation();
  return item;
}

void ItemSpawner::SpawnAllItemsImmediately(const ::ItemData* data) {
  if (data) SpawnAllItemsImmediately(data->itemTemplate, data);
}

void ItemSpawner::SpawnAllItemsImmediately(const Engine::Template& original, const ::ItemData* data) {
  // With five cells, two of them filled, this spawns three items. It calls Spawn directly, so an
  // override of SpawnItem is not used here.
  while (itemsHolder && itemsHolder->HasEmptySlot()) {
    // A failed spawn fills no cell, so without this return the loop would never end.
    if (!Spawn(original, data, false)) return;
  }
}

void ItemSpawner::SpawnItemsTest() {
  if (!itemsHolder || !itemTemplate) return;
  for (const auto& slot : itemsHolder->slots) {
    // Null entries are skipped, but occupied cells get a copy too.
    if (!slot) continue;
    Engine::Transform* t = slot->transform();
    Engine::Instantiate(itemTemplate, t->position(), t->rotation(), t);
  }
}

void ItemSpawner::DespawnItemsTest() {
  if (itemsHolder) itemsHolder->DespawnItemsTest();
}

}  // namespace Core::InteractableItems::Items
