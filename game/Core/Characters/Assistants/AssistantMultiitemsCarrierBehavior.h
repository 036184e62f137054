#pragma once
// A carrier that fills its hands before delivering: it plans a trip of one stop per item it can
// still carry, nearest source first, takes exactly one item per stop, then delivers what it holds
// kind by kind. While a trip is walked nothing else starts other work.
#include <optional>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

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

class AssistantMultiitemsCarrierBehavior : public AssistantBehavior {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;
  using INeedInteraction_Item = ::Core::Interactions::INeedInteraction_Item;

  // One stop of a trip; an item already in hand has no source and distance 0.
  struct ItemSpawnerByDistancePart {
    Engine::Ptr<IItemSpawner> spanwer;
    ItemType needItem = ItemType::None;
    float sqrDistanceToSpawner = 0.0f;
    ItemSpawnerByDistancePart(Engine::Ptr<IItemSpawner> source, ItemType kind, float sqrDistance)
        : spanwer(std::move(source)), needItem(kind), sqrDistanceToSpawner(sqrDistance) {}
  };
  using Plan = std::vector<ItemSpawnerByDistancePart>;

  bool isHasAutoClean = true;
  std::optional<ItemsCarrierTask> currentTarget;
  // Kept for the editor drawing; nothing here sets it.
  Engine::Ptr<IItemSpawner> currentSpawner;
  std::vector<ItemsCarrierTask> needItemsPlaces;
  std::vector<Engine::Ptr<INeedInteraction_Item>> allWorkPlaces;
  std::vector<Engine::Ptr<IItemSpawner>> allWorkSpawners;
  std::vector<Engine::Ptr<IDeletedItemsPlace>> allWorkTrashCan;
  Plan lastSpawnerOrder;
  // Killed by StartNewTask; this class schedules nothing in it.
  Engine::Tweening::Tween delayedTaskTween;
  bool isMoveToSpawnerOrder = false;
  bool isCanStartNewTask = true;

  void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
            const std::vector<IItemSpawner*>& workItemsSpawners,
            const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner) override;

  virtual void StartNewTask();
  virtual Plan CreateSpawnerOrder();
  virtual void MoveToTarget();
  virtual void MoveToItemSpawnerByOrder(const Plan& plan);
  virtual void ReturnToWaitPoint();
  virtual void MoveToTrashCan();
  virtual void Spawner_OnItemSpawned(IItemSpawner* source, ItemType kind);

  void SetCurrentTarget(const ItemsCarrierTask* task);
  bool IsHasCurrentTask() const;
  void UseItemAtHand();
  IDeletedItemsPlace* GetNearTrashCan() const;
  void SetItemsHolderWorked();
  void SetItemsHolderNotWorked();

  void InteractablePlace_OnInteractionNeed_Item(ItemsCarrierTask task);
  void InteractablePlace_OnInteractionComplete_Item(ItemsCarrierTask task);
  void TargetHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void AssistantItemHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnDetectIsHolderFull(Item* item);
  void ItemsHolder_OnDetectionCapacity(Item* item, bool fits);
  // Landing items are the trip's business.
  void AssistantItemsHolder_OnItemAvailable(ItemHolderBase*, Item*) {}

 protected:
  void OnDestroy() override;
  ItemHolderBase* Holder() const;
  // The inherited trip, as a routine on this carrier.
  void StartPlanWalk(const Plan& plan);
  void Walk(Engine::Transform* point, bool workOnArrival);
  // Empties the carrier's hands before an item of another kind enters them.
  void AutoClean(Item* item);

 private:
  Engine::Routine PlanWalk(Plan plan);
  void Prune(Plan& plan) const;
  void StopPlanWalkSubscription();

  Engine::Ptr<ItemHolderBase> subscribedHolder_;
  bool listensForLastItem_ = false;
  // The one-shot wait for the item of the current stop.
  Engine::SubscriptionId stopSubscription_ = 0;
  Engine::Ptr<ItemHolderBase> stopHolder_;
};

}  // namespace Core::Characters::Assistants
