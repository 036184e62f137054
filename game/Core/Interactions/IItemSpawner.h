#pragma once
// A source of items that assistants fetch from. Whether it can serve a kind is decided by what its
// holder holds, not by SpawnedItem.
#include <unordered_set>

#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Interactions {

class IItemSpawner : public virtual IAssistantInteractable {
 public:
  virtual Core::InteractableItems::ItemHolderBase* SpawnedItemsHolder() const = 0;
  // The kinds it provides.
  virtual const std::unordered_set<ItemType>& SpawnedItem() const = 0;
  // True when its holder holds no item.
  virtual bool IsEmpty() const = 0;
  // Raised each time an item of a kind becomes ready to be taken; idle carriers wake on it.
  virtual Engine::Event<IItemSpawner*, ItemType>& OnItemSpawned() = 0;
};

}  // namespace Core::Interactions
