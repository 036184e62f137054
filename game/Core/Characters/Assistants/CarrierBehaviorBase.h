#pragma once
// What both item carriers share: the queue of carry tasks their places publish, the sources and
// bins they work with, the subscriptions that keep the queue current, and the walks. Each kind
// decides how it fetches (StartNewTask, UseItemAtHand) and how it reacts to its own hands.
#include <optional>
#include <vector>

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
namespace Engine {
class Transform;
}

namespace Core::Characters::Assistants {

class CarrierBehaviorBase : public AssistantBehavior {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;
  using INeedInteraction_Item = ::Core::Interactions::INeedInteraction_Item;

  // Unwanted items in hand are dropped on the spot before another kind enters; else taken to a bin.
  bool isHasAutoClean = true;
  std::optional<ItemsCarrierTask> currentTarget;
  Engine::Ptr<IItemSpawner> currentSpawner;
  // Arrival order.
  std::vector<ItemsCarrierTask> needItemsPlaces;
  std::vector<Engine::Ptr<INeedInteraction_Item>> allWorkPlaces;
  std::vector<Engine::Ptr<IItemSpawner>> allWorkSpawners;
  std::vector<Engine::Ptr<IDeletedItemsPlace>> allWorkTrashCan;
  // The pending retry; only one is ever pending.
  Engine::Tweening::Tween delayedTaskTween;

  // Subscribes to the places, the sources and the carrier's own hands, takes the tasks already
  // open, then starts the first task.
  void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
            const std::vector<IItemSpawner*>& workItemsSpawners,
            const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner) override;

  virtual void StartNewTask() = 0;
  virtual void MoveToTarget();
  virtual void MoveToTrashCan();
  virtual void ReturnToWaitPoint();
  virtual void Spawner_OnItemSpawned(IItemSpawner* source, ItemType kind);
  virtual IDeletedItemsPlace* GetNearTrashCan();

  void SetCurrentTarget(const ItemsCarrierTask* task);
  bool IsHasCurrentTask() const;
  void SetItemsHolderWorked();
  void SetItemsHolderNotWorked();

  void InteractablePlace_OnInteractionNeed_Item(ItemsCarrierTask task);
  void InteractablePlace_OnInteractionComplete_Item(ItemsCarrierTask task);
  void TargetHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void AssistantItemHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnDetectIsHolderFull(Item* item);
  void ItemsHolder_OnDetectionCapacity(Item* item, bool fits);
  virtual void AssistantItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) = 0;
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) = 0;

 protected:
  void OnDestroy() override;
  ItemHolderBase* Holder() const;
  // Walks to `point`; the hands work on arrival when asked, and never on the way.
  void Walk(Engine::Transform* point, bool workOnArrival);
  // Empties the carrier's hands before an item of another kind enters them.
  void AutoClean(Item* item);
  // Stops listening for the hands' last item, when listening.
  void StopListeningForLastItem();

 private:
  // The hands this carrier listens to, so that it leaves them as it found them.
  Engine::Ptr<ItemHolderBase> subscribedHolder_;
  bool listensForLastItem_ = false;
};

}  // namespace Core::Characters::Assistants
