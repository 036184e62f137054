#include "game/Core/InteractableItems/ItemSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"

namespace Core::InteractableItems::Items {

void ItemSpawner::Awake() {
  subscribedHolder_ = itemsHolder;
  if (subscribedHolder_) subscribedHolder_->OnItemRemoved.Add(this, &ItemSpawner::ItemsHolder_OnItemRemoved);
}

void ItemSpawner::OnDestroy() {
  if (subscribedHolder_) subscribedHolder_->OnItemRemoved.Remove(this, &ItemSpawner::ItemsHolder_OnItemRemoved);
  subscribedHolder_ = nullptr;
}

void ItemSpawner::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) { OnItemRemoved.Invoke(this, item); }

Engine::Ptr<Item> ItemSpawner::SpawnItem(const ItemData* data, bool withAnimation) {
  if (!data || !data->itemTemplate || !itemsHolder) return nullptr;
  auto slot = itemsHolder->GetFirstEmptySlot();
  if (!slot) return nullptr;
  auto object = Engine::Pool::Spawn(data->itemTemplate, slot->transform());
  if (!object) return nullptr;
  auto item = object->GetComponent<Item>();
  if (!item) {
    Engine::Log::Error("The template \"" + data->itemTemplate.key() + "\" has no Item.");
    Engine::Pool::Despawn(object.get());
    return nullptr;
  }
  object->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  // The kind is known from the template, so handlers of the addition already see it.
  item->SetItemData(data);
  itemsHolder->AddItem(item.get(), true);
  item->Init();
  if (isItemAvailableOnSpawn) itemsHolder->InvokeOnItemAvailable(item.get());
  Engine::Ptr<ISpawnableBehavior> spawnable;
  if (withAnimation && item->TryGetInteractableItemsBehavior(spawnable)) spawnable->PlaySpawnAnimation();
  return item;
}

}  // namespace Core::InteractableItems::Items
