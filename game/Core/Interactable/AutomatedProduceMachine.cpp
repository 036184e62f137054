#include "game/Core/Interactable/AutomatedProduceMachine.h"

namespace Core::Interactable {

AutomatedProduceMachine::ItemHolderBase* AutomatedProduceMachine::SpawnedItemsHolder() const {
  return itemSpawner ? itemSpawner->ItemsHolder().get() : nullptr;
}

bool AutomatedProduceMachine::IsEmpty() const {
  auto* holder = SpawnedItemsHolder();
  return !holder || holder->IsEmpty();
}

void AutomatedProduceMachine::Validate() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>(true);
}

void AutomatedProduceMachine::Subscribe() {
  Unsubscribe();
  subscribedStuff_ = upgradableStuff;
  subscribedSpawner_ = itemSpawner;
  if (subscribedStuff_) subscribedStuff_->onStuffDisplayed.Add(this, &AutomatedProduceMachine::UpgradableStuff_OnStuffDisplayed);
  if (subscribedSpawner_) subscribedSpawner_->OnItemRemoved.Add(this, &AutomatedProduceMachine::ItemSpawner_OnItemRemoved);
}

void AutomatedProduceMachine::Unsubscribe() {
  if (subscribedStuff_) subscribedStuff_->onStuffDisplayed.Remove(this, &AutomatedProduceMachine::UpgradableStuff_OnStuffDisplayed);
  if (subscribedSpawner_) subscribedSpawner_->OnItemRemoved.Remove(this, &AutomatedProduceMachine::ItemSpawner_OnItemRemoved);
  subscribedStuff_ = nullptr;
  subscribedSpawner_ = nullptr;
}

bool AutomatedProduceMachine::IsCanSpawn() const { return !isWork_ && itemSpawner && !itemSpawner->IsFull(); }

void AutomatedProduceMachine::UpgradableStuff_OnStuffDisplayed(bool /*displayed*/) { TryStartProduce(); }

void AutomatedProduceMachine::ItemSpawner_OnItemRemoved(Core::InteractableItems::Items::ItemSpawner* /*spawner*/, Item* /*item*/) {
  TryStartProduce();
}

void AutomatedProduceMachine::TryStartProduce() {
  if (IsCanSpawn()) StartProduce();
}

void AutomatedProduceMachine::StartProduce() {
  isWork_ = true;
  Engine::Ptr<AutomatedProduceMachine> self = this;
  PlayAnimation([self]() -> Engine::Ptr<Item> { return self ? self->SpawnItem() : nullptr; },
                [self] {
                  if (self) self->EndProduce();
                });
}

void AutomatedProduceMachine::EndProduce() {
  isWork_ = false;
  if (IsCanSpawn()) StartProduce();
}

Engine::Ptr<AutomatedProduceMachine::Item> AutomatedProduceMachine::SpawnItem() {
  if (!itemSpawner) return nullptr;
  auto item = itemSpawner->SpawnItem(outputItem, true);
  if (item) InvokeOnItemSpawned(this, item->Type());
  return item;
}

void AutomatedProduceMachine::InvokeOnItemSpawned(Interactions::IItemSpawner* spawner, ItemType kind) {
  onItemSpawned_.Invoke(spawner, kind);
}

}  // namespace Core::Interactable
