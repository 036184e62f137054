#pragma once
// Offers a spawner to assistants as an item source: every item added to its holder is announced.
#include "game/Core/InteractableItems/ItemSpawnerSource.h"

namespace Core::InteractableItems::Items {

class ItemSpawnerAssistantHelp : public ItemSpawnerSource {
 public:
  void OnValidate();
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsSpawner_OnItemAdded(ItemSpawner* spawner, Item* item);

  Engine::Ptr<ItemSpawner> subscribedSpawner_;
};

}  // namespace Core::InteractableItems::Items
