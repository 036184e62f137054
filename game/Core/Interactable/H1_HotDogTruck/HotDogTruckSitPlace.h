#pragma once
// A seat at a hot dog truck table: the customer sits down and orders, eats what is brought for
// 6 s, stands up, walks on 1.1 s later and pays the table's income when leaving the seat. The
// seated customer bounces when the table's look changes.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckPlaceOrder.h"
#include "game/Core/Interactable/SitChair_InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Generation {
class ItemData_WeightedGenerator;
}

namespace Core::Interactable {

class HotDogTruckSitPlace : public SitChair_InteractablePlace, public Interactions::INeedInteraction_Item {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  // How long the customer eats, in game seconds.
  static constexpr float kEatTime = 6.0f;
  // From standing up to walking on, in real seconds.
  static constexpr float kLeaveDelay = 1.1f;

  Engine::Ptr<ItemHolder> itemsHolder;
  // The table; left unset, the first one among the parents.
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Vector3 upgradeActorMoveOffset{0.0f};
  Engine::Vector3 upgradeActorScaleOffset{0.0f};
  float upgradeActorMoveTime = 0.0f;
  float upgradeActorScaleTime = 0.0f;
  Engine::AnimationCurve upgradeActorMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve upgradeActorScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  ItemType NeedItem() const { return order_.NeedItem(); }
  // The eaten customer found no room ahead and waits at the front for some.
  bool IsWaitingToLeave() const { return isWaitingToLeave_; }

  // INeedInteraction_Item.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return order_.onInteractionNeed_Item; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return order_.onInteractionComplete_Item; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  void OnValidate() override;
  // The place has no timed service: the order and the eating drive it.
  bool IsInteractionAvailable() override { return false; }
  void CompleteInteraction() override {}

 protected:
  void Awake() override;
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void UpgradableStuff_OnVisualChanged(::StyleType style);
  virtual void UpgradableStuff_OnUpgradeComplete(int stars);

 private:
  void FinishEating(Actor* actor, Item* item);
  void SendCustomerOn();

  HotDogTruckPlaceOrder order_;
  Engine::Tweening::Sequence upgradeBounce_;
  bool isWaitingToLeave_ = false;
  // What Subscribe reached, so Unsubscribe removes exactly that.
  Engine::Ptr<ItemHolder> subscribedItems_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Interactable
