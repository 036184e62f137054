#pragma once
// A machine that needs no input: while its output has room it plays a production animation that
// spawns one item of a fixed kind, and starts again. Subclasses supply the animation.
#include <functional>
#include <unordered_set>

#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::Interactable {

class AutomatedProduceMachine : public Engine::Behaviour, public Interactions::IItemSpawner {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  const ItemData* outputItem = nullptr;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> itemSpawner;
  Engine::Ptr<Engine::Transform> assistantPoint;
  // Percent 0..100 of the current run, kept by the concrete machine.
  float animationProgress = 0.0f;

  // IItemSpawner, IAssistantInteractable.
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<ItemType>& SpawnedItem() const override { return spawnedItem_; }
  bool IsEmpty() const override;
  Engine::Event<Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  void Awake() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  // Fills an empty equipment with the nearest one among the parents.
  void Validate();

  bool IsCanSpawn() const;
  void StartProduce();
  void EndProduce();
  Engine::Ptr<Item> SpawnItem();
  void TryStartProduce();
  void InvokeOnItemSpawned(Interactions::IItemSpawner* spawner, ItemType kind);

 protected:
  bool IsWork() const { return isWork_; }

  virtual void Subscribe();
  virtual void Unsubscribe();
  // Plays one run: calls `spawn` at its chosen moment and `complete` at its end.
  virtual void PlayAnimation(std::function<Engine::Ptr<Item>()> spawn, std::function<void()> complete) = 0;

  virtual void UpgradableStuff_OnStuffDisplayed(bool displayed);
  virtual void ItemSpawner_OnItemRemoved(Core::InteractableItems::Items::ItemSpawner* spawner, Item* item);

 private:
  bool isWork_ = false;
  std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> subscribedSpawner_;
};

}  // namespace Core::Interactable
