#pragma once
// A seat at a hot dog truck table: the customer sits down and orders, eats what is brought for
// 6 s, stands up, walks on 1.1 s later and pays the table's income when leaving the seat. The
// seated customer bounces when the table's look changes.
#include <vector>

#include "game/Core/Interactable/H1_HotDogTruck/OrderingSeat.h"

namespace Core::Interactable {

class HotDogTruckSitPlace : public OrderingSeat {
 public:
  // How long the customer eats, in game seconds.
  static constexpr float kEatTime = 6.0f;
  // From standing up to walking on, in real seconds.
  static constexpr float kLeaveDelay = 1.1f;

  ItemType NeedItem() const { return order_.NeedItem(); }

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // The place has no timed service: the order and the eating drive it.
  bool IsInteractionAvailable() override { return false; }
  void CompleteInteraction() override {}

 protected:
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;

  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void UpgradableStuff_OnVisualChanged(::StyleType style) override;
  virtual void UpgradableStuff_OnUpgradeComplete(int stars);
  Core::UI::ProgressBar* OrderBar() const override { return progressBar.get(); }
  void OnConsumed(Actor* actor, Item* item) override;
};

}  // namespace Core::Interactable
