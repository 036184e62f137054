#pragma once
// Fills its holder with pooled items of one kind, each spawned under the cell it goes into, and
// relays the holder's add and remove events as its own.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::InteractableItems::Items {

class ItemSpawner : public Engine::Behaviour {
 public:
  Engine::Event<ItemSpawner*, Item*> OnItemAdded;
  Engine::Event<ItemSpawner*, Item*> OnItemRemoved;

  Engine::Ptr<ItemHolder> itemsHolder;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  // Spawned when no other template is given; its root carries the Item.
  Engine::Template itemTemplate;
  // Fill every empty cell whenever the spawner is enabled.
  bool spawnAllAtStart = false;
  // Report a spawned item as landed at once, for holders whose listeners wait for landings.
  bool invokeItemAvailable = false;

  bool IsEmpty() const { return !itemsHolder || itemsHolder->IsEmpty(); }
  bool IsFull() const { return !itemsHolder || !itemsHolder->HasEmptySlot(); }
  // The kind of itemTemplate, None without one.
  ::ItemType ItemType() const;
  // The data the template's item names, if any.
  const ::ItemData* TemplateItemData() const;
  Engine::Ptr<ItemHolder> ItemsHolder() const { return itemsHolder; }
  Core::Interactions::InteractableArea* InteractableArea() const { return interactableArea.get(); }

  // Each returns the new item; none when the holder has no empty cell or the template no Item.
  Engine::Ptr<Item> SpawnItem(bool withAnimation) { return SpawnItem(itemTemplate, withAnimation); }
  Engine::Ptr<Item> SpawnItem(const ::ItemData* data, bool withAnimation);
  virtual Engine::Ptr<Item> SpawnItem(const Engine::Template& original, bool withAnimation);
  // Without animation, until the holder has no empty cell.
  void SpawnAllItemsImmediately() { SpawnAllItemsImmediately(itemTemplate, nullptr); }
  void SpawnAllItemsImmediately(const ::ItemData* data);

  void SetItemMarkerIcon(std::shared_ptr<Engine::Rendering::Sprite> icon) { markerIcon_ = std::move(icon); }
  const std::shared_ptr<Engine::Rendering::Sprite>& ItemMarkerIcon() const { return markerIcon_; }

  // Authoring previews: plain copies under every cell, not added; and their removal.
  void SpawnItemsTest();
  void DespawnItemsTest();

  // Authoring: an empty holder or area reference is taken from this object or below it.
  void OnValidate();
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

 private:
  Engine::Ptr<Item> Spawn(const Engine::Template& original, const ::ItemData* data, bool withAnimation);
  void SpawnAllItemsImmediately(const Engine::Template& original, const ::ItemData* data);
  // What the template's item is authored with, read once per template.
  struct TemplateFacts {
    Engine::Template of;
    ::ItemType type = ::ItemType::None;
    const ::ItemData* data = nullptr;
  };
  const TemplateFacts& Facts() const;

  Engine::Ptr<ItemHolder> subscribedHolder_;
  std::shared_ptr<Engine::Rendering::Sprite> markerIcon_;
  mutable TemplateFacts facts_;
};

}  // namespace Core::InteractableItems::Items
