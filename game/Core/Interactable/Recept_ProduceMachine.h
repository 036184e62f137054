#pragma once
// The general recipe machine: picks at random a recipe whose inputs have landed and whose products
// fit, consumes the inputs, spawns the products and tells assistants what to carry. Every step and
// handler is virtual so business machines can play a process between taking and making.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

class Recept_ProduceMachine : public ProduceMachine, public virtual Interactions::INeedInteraction_Item, public Interactions::IItemSpawner {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  struct ProduceMachineInputPart {
    Engine::Ptr<ItemHolder> itemsHolder;
    // Shown while the stack is empty.
    Engine::Ptr<Core::UI::ProgressBar> progressBar;
    const ItemData* item = nullptr;

    ProduceMachineInputPart() = default;
    // Holder and kind first: most inputs have no bar.
    ProduceMachineInputPart(Engine::Ptr<ItemHolder> holder, const ItemData* kind,
                            Engine::Ptr<Core::UI::ProgressBar> bar = nullptr)
        : itemsHolder(std::move(holder)), progressBar(std::move(bar)), item(kind) {}
  };
  struct ProduceMachineReceptPart {
    const ItemData* item = nullptr;
    int count = 1;
  };
  struct ProduceMachineRecept {
    std::vector<ProduceMachineReceptPart> receptInput;
    std::vector<ProduceMachineReceptPart> receptOutput;
  };

  std::vector<Engine::Ptr<Engine::GameObject>> receptCheckPlaces;
  Engine::Ptr<Engine::Transform> assistantPoint;
  EventSenderType needItemEventSender = EventSenderType::Self;
  EventSenderType itemSpawnedEventSender = EventSenderType::Self;
  std::vector<ProduceMachineInputPart> inputs;
  // Shared so that the recipe of a cycle stays the same recipe when the list is reshuffled.
  std::vector<std::shared_ptr<ProduceMachineRecept>> possibleRecepts;
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> output_ItemSpawner;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> receptCheckPlaces_NeedItems;
  std::shared_ptr<ProduceMachineRecept> curWorkRecept;
  std::unordered_map<ItemType, Engine::Ptr<ItemHolder>> inputsMap;
  bool isBusy = false;
  bool isWork = false;

  // INeedInteraction_Item, IItemSpawner, IAssistantInteractable.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<ItemType>& SpawnedItem() const override { return spawnedItem_; }
  bool IsEmpty() const override;
  Engine::Event<Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }

  bool IsWork() const override { return isWork; }
  void SetIsWork(bool value) override;
  bool IsActive() const;
  bool IsCanSendInteractionEvent() const;

  void Awake() override;
  void OnDestroy() override;

  virtual void TryToMoveItemsToMachine();
  virtual void MoveItemsToMachine();
  virtual void RemoveItem(ItemHolderBase* holder, Item* item);
  virtual void SpawnOutput();
  virtual void CheckToHideBars();
  virtual void CheckToShowBars();
  virtual void UpdateOutputIcon();
  virtual bool CheckToCanSpawn();
  virtual bool TryGetReceptCarrierTasks(const ItemsCarrierTask& task, std::vector<ItemsCarrierTask>& tasks);
  void GenerateNeedItemTasks(const ItemsCarrierTask& task);

  void InvokeOnInteractionNeed_Item(const ItemsCarrierTask& task);
  void InvokeOnInteractionComplete_Item(const ItemsCarrierTask& task);
  void InvokeOnItemSpawned(Interactions::IItemSpawner* spawner, ItemType kind);

  void ChangeInputItemCount(const ItemData* item, int count);
  void ChangeOutputItemCount(const ItemData* item, int count);
  static void ChangeReceptItemCount(std::vector<ProduceMachineReceptPart>& parts, const ItemData* item, int count);

  // Disposes of a consumed item: its effect when asked, then back to its pool.
  static void DespawnItemBehavior(Item* item, bool withVFX);
  // Takes a consumed item out of its holder (events raised), shrinks it to `toScale` over
  // `duration` and then disposes of it.
  static void ShrinkAndDespawn(ItemHolderBase* holder, Item* item, float duration, bool withVFX, float toScale = 0.1f);

  void InitReceptCheckPlaces();
  void ValidateReceptCheckPlaces();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void ItemsSpawner_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void NeedItemPlace_OnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void NeedItemPlace_OnInteractionComplete_Item(ItemsCarrierTask task);

  Engine::Ptr<ItemHolder> InputHolderOf(ItemType kind) const;
  // The last recipe in the current order that makes the kind.
  std::shared_ptr<ProduceMachineRecept> LastReceptMaking(ItemType kind) const;

 private:
  std::vector<Engine::Ptr<ItemHolder>> DistinctInputHolders() const;

  std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;

  // What Subscribe reached, so Unsubscribe removes exactly that even if the fields changed since.
  std::vector<Engine::Ptr<ItemHolder>> subscribedInputs_;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> subscribedCheckPlaces_;
  Engine::Ptr<ItemHolderBase> subscribedOutput_;
};

}  // namespace Core::Interactable
