#pragma once
// Fills its holder with pooled items, each spawned under the slot it goes into.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::InteractableItems::Items {

class ItemSpawner : public Engine::Behaviour {
 public:
  Engine::Ptr<ItemHolder> itemsHolder;
  // The spawner's own kind.
  const ItemData* itemData = nullptr;
  // Spawned items count as landed at once instead of after their spawn animation.
  bool isItemAvailableOnSpawn = true;

  // An item left the spawner's holder.
  Engine::Event<ItemSpawner*, Item*> OnItemRemoved;

  Engine::Ptr<ItemHolder> ItemsHolder() const { return itemsHolder; }
  ::ItemType ItemType() const { return itemData ? itemData->type : ::ItemType::None; }
  bool IsEmpty() const { return !itemsHolder || itemsHolder->IsEmpty(); }
  bool IsFull() const { return !itemsHolder || itemsHolder->IsFull(); }

  // None when the holder has no room or the data has no template.
  virtual Engine::Ptr<Item> SpawnItem(const ItemData* data, bool withAnimation);
  Engine::Ptr<Item> SpawnItem(bool withAnimation) { return SpawnItem(itemData, withAnimation); }

  void SetItemMarkerIcon(std::shared_ptr<Engine::Rendering::Sprite> icon) { markerIcon_ = std::move(icon); }
  const std::shared_ptr<Engine::Rendering::Sprite>& ItemMarkerIcon() const { return markerIcon_; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

 private:
  Engine::Ptr<ItemHolder> subscribedHolder_;
  std::shared_ptr<Engine::Rendering::Sprite> markerIcon_;
};

}  // namespace Core::InteractableItems::Items

namespace Core::InteractableItems {
using Items::ItemSpawner;
}  // namespace Core::InteractableItems
