#pragma once
// A source of products that assistants fetch from.
#include <unordered_set>

#include "game/Core/Interactable/IAssistantInteractable.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable {

class IItemSpawner : public virtual IAssistantInteractable {
 public:
  virtual Core::InteractableItems::ItemHolderBase* SpawnedItemsHolder() const = 0;
  // The kinds it makes.
  virtual const std::unordered_set<ItemType>& SpawnedItem() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual Engine::Event<IItemSpawner*, ItemType>& OnItemSpawned() = 0;
};

}  // namespace Core::Interactable
