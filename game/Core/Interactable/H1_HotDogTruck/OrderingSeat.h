#pragma once
// What the ordering table seats share (the hot dog truck's `HotDogTruckSitPlace` and the coffee
// house's `C1_SitPlace`): the customer sits down and orders one drawn item (`HotDogTruckPlaceOrder`
// on the seat's order bar), consumes what is brought for a time, stands up, walks on after a delay
// and pays the table's income when leaving; the seated customer bounces when the table's look
// changes. A seat writes only its order bar, what the customer does with the item, and its own
// table events.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckPlaceOrder.h"
#include "game/Core/Interactable/SitChair_InteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::Interactable {

class OrderingSeat : public SitChair_InteractablePlace, public Interactions::INeedInteraction_Item {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<ItemHolder> itemsHolder;
  // The table; left unset, the first one among the parents.
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Vector3 upgradeActorMoveOffset{0.0f};
  Engine::Vector3 upgradeActorScaleOffset{0.0f};
  float upgradeActorMoveTime = 0.0f;
  float upgradeActorScaleTime = 0.0f;
  Engine::AnimationCurve upgradeActorMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve upgradeActorScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // The customer who finished found no room ahead and waits at the front for some.
  bool IsWaitingToLeave() const { return isWaitingToLeave_; }

  // INeedInteraction_Item: the open order.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return order_.onInteractionNeed_Item; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return order_.onInteractionComplete_Item; }
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  void OnValidate() override;

 protected:
  void Awake() override;
  // The items and the table's look; a seat adds its own table events after these.
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) = 0;
  virtual void UpgradableStuff_OnVisualChanged(::StyleType style) = 0;
  // Where the order shows.
  virtual Core::UI::ProgressBar* OrderBar() const = 0;
  // Once the item has been consumed for its time, by a customer still seated.
  virtual void OnConsumed(Actor* actor, Item* item) = 0;

  // The customer consumes the item for `seconds` of game time, a task of his; the wait runs on the
  // shared host and outlives the seat: a gone seat or customer ends it.
  void ConsumeFor(Actor& actor, Item& item, float seconds);
  // The customer walks on `delay` seconds after standing up, if he is still the seat's.
  void SendCustomerOnAfter(Actor& actor, float delay, bool ignoreTimeScale);
  void SendCustomerOn();
  // The running bounce is left to the caller; the new one starts from where the body stands.
  void StartUpgradeBounce(Actor& actor);
  // The table's income, paid at the leaving customer (the seat without one), one unit up.
  void PayTableIncome(Actor* actor);

  HotDogTruckPlaceOrder order_;
  bool isWaitingToLeave_ = false;
  Engine::Tweening::Sequence upgradeBounce_;
  // What Subscribe reached, so Unsubscribe removes exactly that.
  Engine::Ptr<ItemHolder> subscribedItems_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Interactable
