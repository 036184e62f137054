#pragma once
// A counter or shelf: the customer at the front takes one item that the player or an assistant
// put there, and the counter pays when that customer leaves. The kind it asks for is drawn from a
// weighted generator, and it publishes one carry task at a time for it.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Generation {
class ItemData_WeightedGenerator;
}

namespace Core::Interactable {

class TakeItemInteractablePlace : public InteractablePlace, public Interactions::INeedInteraction_Item {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  // Who put each item on the counter, in the order the items came.
  using BringItemsMap = std::vector<std::pair<Engine::Ptr<Item>, Engine::Ptr<Character>>>;

  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  // Its current settings give the income per sale; left unset, the first one among the parents.
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  // Left unset, the first one among the children.
  Engine::Ptr<ItemHolder> itemsHolder;
  BringItemsMap CharacterBringItemsMap;
  Engine::Ptr<Item> lastRemoveItem;
  bool isBusy = false;
  Engine::RoutineHandle waitItemRoutine;
  std::optional<ItemsCarrierTask> curTask;
  Engine::Ptr<ItemData> needItem;

  ItemHolder* ItemsHolder() const { return itemsHolder.get(); }
  void SetItemsHolder(ItemHolder* holder) { itemsHolder = holder; }
  const ItemData* NeedItem() const { return needItem.get(); }
  void SetNeedItem(ItemData* data) { needItem = data; }
  // The character recorded as the bringer of the item; none without a record.
  Character* BringerOf(const Item* item) const;

  // INeedInteraction_Item.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  void OnValidate() override;
  void LeaveActor() override;
  void AddIncome(uint64_t amount, const Engine::Vector3& position) override;

  virtual void GetItem();
  virtual void MakeItem(std::function<void(Item*)> callback);
  virtual void TakeItem(Item* item);
  virtual void DespawnItem(Item* item);
  virtual void GenerateNeedItemTask();
  void InvokeOnInteractionNeed_Item();
  void InvokeOnInteractionComplete_Item(Item* item);

  // A served customer that found no free slot ahead waits at the front for one.
  bool IsWaitingToLeave() const { return isWaitingToLeave; }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void OnStuffDisplayed(bool displayed);

  // The first item in slot order that has landed; none when every item is still flying.
  Item* FirstLandedItem() const;
  bool IsCounterActive() const { return isActiveAndEnabled() && IsActiveAndEnabled(); }

  bool isWaitingToLeave = false;

 private:
  Engine::Routine WaitItemRoutine(std::function<void(Item*)> callback);
  void TakeOut(Item* item, const std::function<void(Item*)>& callback);
  ::ItemType NeedKind() const;

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  // What Subscribe reached, so Unsubscribe removes exactly that.
  Engine::Ptr<ItemHolder> subscribedItems_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Interactable
