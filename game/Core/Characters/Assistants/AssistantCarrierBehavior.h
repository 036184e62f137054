#pragma once
// A carrier that fetches one kind of item at a time: it queues the carry tasks its places publish,
// takes the first one whose holder has room, walks to the nearest source holding that kind, and
// then to the place. It never moves items itself: it walks, sets its stack's filter to the kind it
// fetches and switches its stack to working where the source, the place or a bin move items.
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"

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

class AssistantCarrierBehavior : public AssistantBehavior {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;
  using INeedInteraction_Item = ::Core::Interactions::INeedInteraction_Item;

  // Unwanted items in hand are dropped on the spot before another kind enters; else taken to a bin.
  bool isHasAutoClean = true;
  std::optional<ItemsCarrierTask> currentTarget;
  Engine::Ptr<IItemSpawner> currentSpawner;
  // Arrival order, except that a kind without stocked source moves to the end.
  std::vector<ItemsCarrierTask> needItemsPlaces;
  std::vector<Engine::Ptr<INeedInteraction_Item>> allWorkPlaces;
  std::vector<Engine::Ptr<IItemSpawner>> allWorkSpawners;
  std::vector<Engine::Ptr<IDeletedItemsPlace>> allWorkTrashCan;
  // The pending retry; only one is ever pending.
  Engine::Tweening::Tween delayedTaskTween;

  void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
            const std::vector<IItemSpawner*>& workItemsSpawners,
            const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner) override;

  void StartNewTask();
  void SetCurrentTarget(const ItemsCarrierTask* task);
  bool IsHasCurrentTask() const;
  void MoveToItemSpawner();
  void MoveToTarget();
  void MoveToTrashCan();
  void ReturnToWaitPoint();
  bool FindNearestItemSpawner(ItemType itemType);
  IDeletedItemsPlace* GetNearTrashCan();
  void UseItemAtHand();

  void InteractablePlace_OnInteractionNeed_Item(ItemsCarrierTask task);
  void InteractablePlace_OnInteractionComplete_Item(ItemsCarrierTask task);
  void Spawner_OnItemSpawned(IItemSpawner* source, ItemType kind);
  void TargetHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void AssistantItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void CurrentSpawner_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  void AssistantItemHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnDetectIsHolderFull(Item* item);
  void ItemsHolder_OnDetectionCapacity(Item* item, bool fits);

 protected:
  void OnDestroy() override;

 private:
  ItemHolderBase* Holder() const;
  void SetItemsHolderWorked();
  void SetItemsHolderNotWorked();
  void Walk(Engine::Transform* point, bool workOnArrival);
  void UnsubscribeCurrentSpawner();
  void AutoClean(Item* item);
  void RotateQueue(ItemType kind);

  // The holders this carrier listens to, so that it leaves each as it found it.
  Engine::Ptr<ItemHolderBase> subscribedHolder_;
  Engine::Ptr<ItemHolderBase> subscribedSpawnerHolder_;
  bool listensForLastItem_ = false;
};

}  // namespace Core::Characters::Assistants
