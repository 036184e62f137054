#pragma once
// A standing spot at the hot dog truck's counter: the customer orders, takes what is brought and
// walks on at once, eating it on the way; the spot itself pays nothing, a later place of the route
// takes the payment.
#include <vector>

#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckPlaceOrder.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Generation {
class ItemData_WeightedGenerator;
}

namespace Core::Interactable {

class HotDogTruckStandPlace : public InteractablePlace, public Interactions::INeedInteraction_Item {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  Engine::Ptr<ItemHolder> itemsHolder;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;

  ItemType NeedItem() const { return order_.NeedItem(); }
  // The served customer found no room ahead and waits at the front, item in hand.
  bool IsWaitingToLeave() const { return isWaitingToLeave_; }

  // INeedInteraction_Item.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return order_.onInteractionNeed_Item; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return order_.onInteractionComplete_Item; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // The place has no timed service: the order drives it.
  bool IsInteractionAvailable() override { return false; }
  void CompleteInteraction() override {}

 protected:
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);

 private:
  void SendCustomerOn();

  HotDogTruckPlaceOrder order_;
  bool isWaitingToLeave_ = false;
  // The item the served customer carries off; back to its pool when he arrives ahead.
  Engine::Ptr<Item> carriedItem_;
  Engine::Ptr<ItemHolder> subscribedItems_;
};

}  // namespace Core::Interactable
