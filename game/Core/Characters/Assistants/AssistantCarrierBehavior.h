#pragma once
// A carrier that fetches one kind of item at a time: it queues the carry tasks its places publish,
// takes the first one whose holder has room, walks to the nearest source holding that kind, and
// then to the place. It never moves items itself: it walks, sets its stack's filter to the kind it
// fetches and switches its stack to working where the source, the place or a bin move items.
#include "game/Core/Characters/Assistants/CarrierBehaviorBase.h"

namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::InteractableItems::Items {
class Item;
}
namespace Core::Interactions {
class INeedInteraction_Item;
}

namespace Core::Characters::Assistants {

class AssistantCarrierBehavior : public CarrierBehaviorBase {
 public:
  void StartNewTask() override;
  void MoveToItemSpawner();
  bool FindNearestItemSpawner(ItemType itemType);
  // Leaves the source it was heading for before choosing a bin.
  IDeletedItemsPlace* GetNearTrashCan() override;
  void UseItemAtHand();

  void AssistantItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  void CurrentSpawner_OnLastItemRemoved(ItemHolderBase* holder, Item* item);

 protected:
  void OnDestroy() override;

 private:
  void UnsubscribeCurrentSpawner();
  // A kind without stocked source moves to the end of the queue.
  void RotateQueue(ItemType kind);

  Engine::Ptr<ItemHolderBase> subscribedSpawnerHolder_;
};

}  // namespace Core::Characters::Assistants
