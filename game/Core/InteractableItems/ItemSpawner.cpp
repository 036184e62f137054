#include "game/Core/InteractableItems/ItemSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"

namespace Core::InteractableItems {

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
  if (!data || !data->item || !itemsHolder) return nullptr;
  auto slot = itemsHolder->GetFirstEmptySlot();
  if (!slot) return nullptr;
  auto object = Engine::Pool::Spawn(data->item, slot->transform());
  if (!object) return nullptr;
  auto item = object->GetComponent<Item>();
  if (!item) {
    Engine::Log::Error("The template \"" + data->item.key() + "\" has no Item.");
    Engine::Pool::Despawn(object.get());
    return nullptr;
  }
  object->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  // The kind is known from the template, so handlers of the addition already see it.
  item->SetItemData(data);
  itemsHolder->AddItem(item.get(), true);
  item->Init(data);
  if (isItemAvailableOnSpawn) itemsHolder->SetItemAvailable(item.get());
  if (withAnimation) item->PlaySpawnAnimation();
  return item;
}

}  // namespace Core::InteractableItems
