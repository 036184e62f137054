#pragma once
// A carrier that fills its hands before delivering: it plans a trip of one stop per item it can
// still carry, nearest source first, takes exactly one item per stop, then delivers what it holds
// kind by kind. While a trip is walked nothing else starts other work.
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/Characters/Assistants/CarrierBehaviorBase.h"

namespace Core::Characters::Assistants {

class AssistantMultiitemsCarrierBehavior : public CarrierBehaviorBase {
 public:
  // One stop of a trip; an item already in hand has no source and distance 0.
  struct ItemSpawnerByDistancePart {
    Engine::Ptr<IItemSpawner> spanwer;
    ItemType needItem = ItemType::None;
    float sqrDistanceToSpawner = 0.0f;
    ItemSpawnerByDistancePart(Engine::Ptr<IItemSpawner> source, ItemType kind, float sqrDistance)
        : spanwer(std::move(source)), needItem(kind), sqrDistanceToSpawner(sqrDistance) {}
  };
  using Plan = std::vector<ItemSpawnerByDistancePart>;

  // currentSpawner is kept for the editor drawing; nothing here sets it, and delayedTaskTween is
  // only killed by StartNewTask: this kind schedules nothing in it.
  Plan lastSpawnerOrder;
  bool isMoveToSpawnerOrder = false;
  bool isCanStartNewTask = true;

  void StartNewTask() override;
  virtual Plan CreateSpawnerOrder();
  virtual void MoveToItemSpawnerByOrder(const Plan& plan);

  void UseItemAtHand();
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  // Landing items are the trip's business.
  void AssistantItemsHolder_OnItemAvailable(ItemHolderBase*, Item*) override {}

 protected:
  void OnDestroy() override;
  // The inherited trip, as a routine on this carrier.
  void StartPlanWalk(const Plan& plan);

 private:
  Engine::Routine PlanWalk(Plan plan);
  void Prune(Plan& plan) const;
  void StopPlanWalkSubscription();

  // The one-shot wait for the item of the current stop.
  Engine::SubscriptionId stopSubscription_ = 0;
  Engine::Ptr<ItemHolderBase> stopHolder_;
};

}  // namespace Core::Characters::Assistants
