#pragma once
// The part of an item that can be moved between holders. Places that receive carried customers
// listen to the start of a transfer; the receiving holder ends it when the item lands.
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"

namespace Core::InteractableItems {

class ItemHolderBase;

class ITransferableBehavior : public IInteractableItemBehavior {
 public:
  // The holder the item leaves and the one it goes to.
  struct ItemTransferData {
    Engine::Ptr<ItemHolderBase> fromHolder;
    Engine::Ptr<ItemHolderBase> toHolder;

    ItemTransferData() = default;
    ItemTransferData(Engine::Ptr<ItemHolderBase> from, Engine::Ptr<ItemHolderBase> to)
        : fromHolder(std::move(from)), toHolder(std::move(to)) {}
  };

  virtual Engine::Event<ITransferableBehavior*, ItemTransferData>& OnTransferStartEvent() = 0;
  virtual Engine::Event<ITransferableBehavior*, ItemTransferData>& OnTransferEndEvent() = 0;
  virtual void OnTransferStart(const ItemTransferData& data) = 0;
  virtual void OnTransferEnd() = 0;
};

}  // namespace Core::InteractableItems
