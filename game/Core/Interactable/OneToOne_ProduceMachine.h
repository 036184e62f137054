#pragma once
// The simplest machine: one input stack of one kind; every item put in becomes one product after a
// fixed 0.6 s of real time.
#include <unordered_set>

#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

class [[deprecated("Use Recept_ProduceMachine")]] OneToOne_ProduceMachine : public ProduceMachine,
                                                                           public Interactions::INeedInteraction_Item,
                                                                           public Interactions::IItemSpawner {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  // One product takes this long, in real time.
  static constexpr float kProduceDelay = 0.6f;
  // How long a consumed input shrinks before it leaves its stack.
  static constexpr float kRemoveDuration = 0.5f;

  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<ItemHolder> firstInput_ItemsHolder;
  Engine::Ptr<Core::UI::ProgressBar> firstInput_ProgressBar;
  ItemType firstInput_ItemType = ItemType::None;
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> output_ItemSpawner;
  bool isBusy = false;

  // INeedInteraction_Item, IItemSpawner, IAssistantInteractable.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<ItemType>& SpawnedItem() const override;
  bool IsEmpty() const override;
  Engine::Event<Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }

  // The kind last asked for; None after an item was put in.
  ItemType NeedItem() const { return needItem_; }
  void SetNeedItem(ItemType kind) { needItem_ = kind; }

  void Awake() override;
  void OnDestroy() override { Unsubscribe(); }

  virtual void TryToMoveItemsToMachine();
  virtual void MoveFirstItemToMachine();
  virtual void SpawnOutput();
  virtual void CheckToHideBars();
  virtual void CheckToShowBars();
  virtual bool CheckToCanSpawn();

  void InvokeOnItemSpawned();
  void InvokeOnInteractionNeed_Item(ItemHolderBase* holder);
  void InvokeOnInteractionComplete_Item(ItemHolderBase* holder, Item* item);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void FirstInputHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void SecondInputHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsSpawner_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void FirstInput_ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

  // Busy, then the product after the fixed delay. Tied to the machine's object: a destroyed machine
  // drops its pending product, a disabled one still makes it.
  void StartDelayedSpawn();
  // Shrinks the stack's last item, then takes it out and returns it to its pool.
  void MoveLastItemToMachine(ItemHolder* holder);

 private:
  ItemType needItem_ = ItemType::None;
  mutable std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Ptr<ItemHolder> subscribedInput_;
  Engine::Ptr<ItemHolderBase> subscribedOutput_;
};

}  // namespace Core::Interactable
