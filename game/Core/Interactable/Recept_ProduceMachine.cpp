/*
 * Runs an automatic crafting loop: TryToMoveItemsToMachine claims isBusy, CheckToCanSpawn puts a
 * recipe into curWorkRecept, MoveItemsToMachine takes its inputs, and SpawnOutput lays out the
 * products, releases isBusy and starts over until no recipe fits. The loop is woken by an item
 * landing in an input holder, by an item leaving the output and by SetIsWork. Demand travels the
 * other way: a check place asks for a product, and LastReceptMaking turns that into carry tasks
 * for the ingredients. Awake fills the lookup tables these tasks use and collects the check places
 * Subscribe listens to.
 */
#include "game/Core/Interactable/Recept_ProduceMachine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using Core::InteractableItems::IDespawnableBehavior;

// ---- Queries ---------------------------------------------------------------------------------------

bool Recept_ProduceMachine::IsActive() const { return gameObject()->activeInHierarchy() && isActiveAndEnabled(); }

// With any sender other than Self, or while the machine is inactive, both carry-task events stay
// silent.
bool Recept_ProduceMachine::IsCanSendInteractionEvent() const {
  return needItemEventSender == EventSenderType::Self && IsActive();
}

Recept_ProduceMachine::ItemHolderBase* Recept_ProduceMachine::SpawnedItemsHolder() const {
  return output_ItemSpawner ? output_ItemSpawner->ItemsHolder().get() : nullptr;
}

bool Recept_ProduceMachine::IsEmpty() const {
  auto* holder = SpawnedItemsHolder();
  return !holder || holder->IsEmpty();
}

// Tries a cycle after either value: while IsWork() is true CheckToCanSpawn refuses, so it is the
// change back to false that picks up inputs which landed in the meantime.
void Recept_ProduceMachine::SetIsWork(bool value) {
  isWork = value;
  TryToMoveItemsToMachine();
}

Engine::Ptr<Recept_ProduceMachine::ItemHolder> Recept_ProduceMachine::InputHolderOf(ItemType kind) const {
  auto it = inputsMap.find(kind);
  return it == inputsMap.end() ? nullptr : it->second;
}

// The break leaves just the parts loop, so a later match overwrites an earlier one: if recipes 1
// and 3 make the kind, 3 is returned. CheckToCanSpawn shuffles the list, so the answer can differ
// between calls.
std::shared_ptr<Recept_ProduceMachine::ProduceMachineRecept> Recept_ProduceMachine::LastReceptMaking(ItemType kind) const {
  std::shared_ptr<ProduceMachineRecept> found;
  for (const auto& recept : possibleRecepts) {
    if (!recept) continue;
    for (const auto& part : recept->receptOutput) {
      if (part.item && part.item->type == kind) {
        found = recept;
        break;
      }
    }
  }
  return found;
}

// Inputs may share a holder; listing it once keeps Subscribe from adding the same handlers to it
// twice.
std::vector<Engine::Ptr<Recept_ProduceMachine::ItemHolder>> Recept_ProduceMachine::DistinctInputHolders() const {
  std::vector<Engine::Ptr<ItemHolder>> holders;
  for (const auto& input : inputs) {
    if (input.itemsHolder && std::find(holders.begin(), holders.end(), input.itemsHolder) == holders.end()) {
      holders.push_back(input.itemsHolder);
    }
  }
  return holders;
}

// ---- Set-up and subscriptions ------------------------------------------------------------------------

void Recept_ProduceMachine::Awake() {
  InitReceptCheckPlaces();
  inputsMap.clear();
  // Kinds are gathered by holder first because inputItemsFilter is assigned whole: a holder shared
  // by inputs A and B must get {A, B}, while assigning input by input would leave just {B}.
  std::vector<std::pair<Engine::Ptr<ItemHolder>, std::vector<ItemType>>> kindsByHolder;
  for (const auto& input : inputs) {
    if (!input.item) continue;
    inputsMap[input.item->type] = input.itemsHolder;
    auto it = std::find_if(kindsByHolder.begin(), kindsByHolder.end(),
                           [&](const auto& entry) { return entry.first == input.itemsHolder; });
    if (it == kindsByHolder.end()) {
      kindsByHolder.push_back({input.itemsHolder, {}});
      it = std::prev(kindsByHolder.end());
    }
    it->second.push_back(input.item->type);
  }
  for (auto& [holder, kinds] : kindsByHolder) {
    if (holder) holder->inputItemsFilter = kinds;
  }
  for (const auto& recept : possibleRecepts) {
    if (!recept) continue;
    for (const auto& part : recept->receptOutput) {
      // Nothing else fills this set, so products of recipes added after Awake do not appear in
      // SpawnedItem().
      if (part.item) spawnedItem_.insert(part.item->type);
    }
  }
  CheckToShowBars();
  UpdateOutputIcon();
}

void Recept_ProduceMachine::OnDestroy() { Unsubscribe(); }

// Appends without clearing, so a second call would list the same places twice.
void Recept_ProduceMachine::InitReceptCheckPlaces() {
  for (const auto& place : receptCheckPlaces) {
    if (!place) continue;
    if (auto need = place->GetComponent<Interactions::INeedInteraction_Item>()) receptCheckPlaces_NeedItems.push_back(need);
  }
}

void Recept_ProduceMachine::ValidateReceptCheckPlaces() {
  std::erase_if(receptCheckPlaces, [](const Engine::Ptr<Engine::GameObject>& place) {
    return !place || !place->GetComponent<Interactions::INeedInteraction_Item>();
  });
}

void Recept_ProduceMachine::Subscribe() {
  // Dropping the old subscriptions first lets Subscribe run again, for instance after the inputs
  // were changed, without doubling handlers.
  Unsubscribe();
  subscribedInputs_ = DistinctInputHolders();
  for (const auto& holder : subscribedInputs_) {
    holder->OnItemAvailable.Add(this, &Recept_ProduceMachine::ItemsHolder_OnItemAvailable);
    holder->OnLastItemRemoved.Add(this, &Recept_ProduceMachine::ItemsHolder_OnLastItemRemoved);
  }
  for (const auto& place : receptCheckPlaces_NeedItems) {
    if (!place) continue;
    place->OnInteractionNeed_Item().Add(this, &Recept_ProduceMachine::NeedItemPlace_OnInteractionNeed_Item);
    place->OnInteractionComplete_Item().Add(this, &Recept_ProduceMachine::NeedItemPlace_OnInteractionComplete_Item);
    subscribedCheckPlaces_.push_back(place);
  }
  subscribedOutput_ = SpawnedItemsHolder();
  if (subscribedOutput_) {
    subscribedOutput_->OnItemRemoved.Add(this, &Recept_ProduceMachine::ItemsSpawner_OnItemRemoved);
    subscribedOutput_->OnItemAdded.Add(this, &Recept_ProduceMachine::ItemsSpawner_OnItemAdded);
  }
}

void Recept_ProduceMachine::Unsubscribe() {
  for (const auto& holder : subscribedInputs_) {
    if (!holder) continue;
    holder->OnItemAvailable.Remove(this, &Recept_ProduceMachine::ItemsHolder_OnItemAvailable);
    holder->OnLastItemRemoved.Remove(this, &Recept_ProduceMachine::ItemsHolder_OnLastItemRemoved);
  }
  subscribedInputs_.clear();
  for (const auto& place : subscribedCheckPlaces_) {
    if (!place) continue;
    place->OnInteractionNeed_Item().Remove(this, &Recept_ProduceMachine::NeedItemPlace_OnInteractionNeed_Item);
    place->OnInteractionComplete_Item().Remove(this, &Recept_ProduceMachine::NeedItemPlace_OnInteractionComplete_Item);
  }
  subscribedCheckPlaces_.clear();
  if (subscribedOutput_) {
    subscribedOutput_->OnItemRemoved.Remove(this, &Recept_ProduceMachine::ItemsSpawner_OnItemRemoved);
    subscribedOutput_->OnItemAdded.Remove(this, &Recept_ProduceMachine::ItemsSpawner_OnItemAdded);
  }
  subscribedOutput_ = nullptr;
}

// ---- Production cycle ------------------------------------------------------------------------------

void Recept_ProduceMachine::TryToMoveItemsToMachine() {
  // isBusy stops re-entry: taking inputs and spawning products raise holder events whose handlers
  // call this method again. It is tested first, so a nested call neither reshuffles the recipes
  // nor replaces curWorkRecept in the middle of a cycle.
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  MoveItemsToMachine();
  SpawnOutput();
}

// Changes state: past the first test the recipe list is reshuffled, and a match is left in
// curWorkRecept for the steps that follow. On false, curWorkRecept still holds whatever recipe it
// had before.
bool Recept_ProduceMachine::CheckToCanSpawn() {
  auto* output = SpawnedItemsHolder();
  if (!output || output->IsFull() || IsWork()) return false;
  Extensions::Shuffle(possibleRecepts);
  for (const auto& recept : possibleRecepts) {
    if (!recept) continue;
    // One holder alone must cover a part: for 3 of a kind, two holders with 2 each do not count. A
    // part without item data blocks the recipe, while a recipe with no inputs passes at once.
    bool complete = std::all_of(recept->receptInput.begin(), recept->receptInput.end(), [&](const auto& part) {
      if (!part.item) return false;
      return std::any_of(inputs.begin(), inputs.end(), [&](const ProduceMachineInputPart& input) {
        return input.item && input.item->type == part.item->type && input.itemsHolder &&
               input.itemsHolder->GetItemCount(part.item->type) >= part.count;
      });
    });
    if (!complete) continue;
    // The products must fit before anything is consumed. Outputs of 2 and 1 need room 3, so with 2
    // free slots this recipe is passed over and a smaller one may still be taken.
    int room = 0;
    for (const auto& part : recept->receptOutput) room += part.count;
    if (output->FreeSlotCount() < room) continue;
    curWorkRecept = recept;
    return true;
  }
  return false;
}

void Recept_ProduceMachine::MoveItemsToMachine() {
  if (!curWorkRecept) return;
  for (const auto& part : curWorkRecept->receptInput) {
    if (!part.item) continue;
    auto input = std::find_if(inputs.begin(), inputs.end(), [&](const ProduceMachineInputPart& entry) {
      return entry.item && entry.item->type == part.item->type;
    });
    if (input == inputs.end() || !input->itemsHolder) continue;
    for (int i = 0; i < part.count; ++i) {
      Engine::Ptr<Item> item;
      // The item is fetched anew for each unit, since RemoveItem has taken the previous one out of
      // the holder; a unit that is not found is skipped.
      if (input->itemsHolder->TryGetFirstAvailableItem(part.item->type, item)) RemoveItem(input->itemsHolder.get(), item.get());
    }
  }
}

void Recept_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) { ShrinkAndDespawn(holder, item, 0.5f, true); }

void Recept_ProduceMachine::ShrinkAndDespawn(ItemHolderBase* holder, Item* item, float duration, bool withVFX,
                                             float toScale) {
  if (!holder || !item) return;
  // Done before the tween, so the holder's count drops at once and the item cannot be counted for
  // another recipe while it shrinks.
  holder->RemoveItem(item, true, true, true);
  // The callback runs after the tween, when the item may be gone, so the pointer is tested again
  // there.
  Engine::Ptr<Item> consumed = item;
  Engine::Tweening::DOScale(*item->transform(), toScale, duration).OnComplete([consumed, withVFX] {
    if (consumed) DespawnItemBehavior(consumed.get(), withVFX);
  });
}

void Recept_ProduceMachine::DespawnItemBehavior(Item* item, bool withVFX) {
  Engine::Ptr<IDespawnableBehavior> despawnable;
  if (!item || !item->TryGetInteractableItemsBehavior(despawnable)) return;
  if (withVFX) despawnable->PlayDespawnVFX();
  despawnable->Despawn();
}

// An override that delays the products must still end by releasing isBusy and trying again, or
// later cycles are kept out. Both happen here even without a recipe or spawner.
void Recept_ProduceMachine::SpawnOutput() {
  if (curWorkRecept && output_ItemSpawner) {
    // Copied: a handler may change recipe counts while the products are laid out.
    auto outputs = curWorkRecept->receptOutput;
    for (const auto& part : outputs) {
      for (int i = 0; i < part.count; ++i) {
        auto* output = SpawnedItemsHolder();
        // Tested again for each product, because handlers of the previous one may have changed the
        // output; a product without a slot is skipped.
        if (!output || !output->HasEmptySlot() || !part.item) continue;
        output_ItemSpawner->SpawnItem(part.item, true);
        if (itemSpawnedEventSender == EventSenderType::Self) onItemSpawned_.Invoke(this, part.item->type);
      }
    }
  }
  // Released before the retry, which would otherwise return at once. The retry nests: with 6
  // inputs, 2 needed per product and room for 3, three cycles run inside one call and the fourth
  // check ends the chain.
  isBusy = false;
  TryToMoveItemsToMachine();
}

// ---- Visuals ---------------------------------------------------------------------------------------

// An empty input shows its red bar with the missing item's icon.
void Recept_ProduceMachine::CheckToShowBars() {
  for (const auto& input : inputs) {
    // Emptiness is read from the holder, so inputs sharing one show and hide their bars together.
    if (!input.itemsHolder || !input.itemsHolder->IsEmpty() || !input.progressBar) continue;
    input.progressBar->ChangeToRedBar(true);
    input.progressBar->Show();
    input.progressBar->SetIcon(input.item ? input.item->icon : nullptr);
  }
}

void Recept_ProduceMachine::CheckToHideBars() {
  for (const auto& input : inputs) {
    if (!input.itemsHolder || input.itemsHolder->IsEmpty() || !input.progressBar) continue;
    input.progressBar->Hide(true);
  }
}

// Prefers the item lying on the output. When there is none it falls back to the first product of
// the first recipe, which can be a different one after a shuffle; with neither, the old icon
// stays.
void Recept_ProduceMachine::UpdateOutputIcon() {
  if (!output_ItemSpawner) return;
  auto* output = SpawnedItemsHolder();
  if (output) {
    if (auto first = output->GetFirstItem(); first && first->ItemData()) {
      output_ItemSpawner->SetItemMarkerIcon(first->ItemData()->icon);
      return;
    }
  }
  if (possibleRecepts.empty() || !possibleRecepts.front() || possibleRecepts.front()->receptOutput.empty()) return;
  const auto* data = possibleRecepts.front()->receptOutput.front().item;
  if (data) output_ItemSpawner->SetItemMarkerIcon(data->icon);
}

// ---- Handlers --------------------------------------------------------------------------------------

void Recept_ProduceMachine::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) { CheckToShowBars(); }

void Recept_ProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  CheckToHideBars();
  ItemType kind = item ? item->Type() : ItemType::None;
  // The completion goes out before the cycle below, which may consume the very item it reports. A
  // null item is reported as ItemType::None.
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
  TryToMoveItemsToMachine();
}

void Recept_ProduceMachine::ItemsSpawner_OnItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) { UpdateOutputIcon(); }

void Recept_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UpdateOutputIcon();
  // The freed slot may be the room a recipe was waiting for.
  TryToMoveItemsToMachine();
}

void Recept_ProduceMachine::NeedItemPlace_OnInteractionNeed_Item(ItemsCarrierTask task) { GenerateNeedItemTasks(task); }

void Recept_ProduceMachine::NeedItemPlace_OnInteractionComplete_Item(ItemsCarrierTask /*task*/) {}

// ---- Carry tasks -----------------------------------------------------------------------------------

void Recept_ProduceMachine::GenerateNeedItemTasks(const ItemsCarrierTask& task) {
  std::vector<ItemsCarrierTask> tasks;
  if (!TryGetReceptCarrierTasks(task, tasks)) return;
  for (const auto& need : tasks) InvokeOnInteractionNeed_Item(need);
}

bool Recept_ProduceMachine::TryGetReceptCarrierTasks(const ItemsCarrierTask& task, std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!IsActive()) return false;
  if (auto recept = LastReceptMaking(task.needItem)) {
    for (const auto& part : recept->receptInput) {
      if (!part.item) continue;
      // One task per unit: 2 of A and 1 of B give three tasks. Stock already on the holders is not
      // deducted, and the task's holder is null for a kind missing from inputsMap.
      for (int i = 0; i < part.count; ++i) tasks.emplace_back(this, InputHolderOf(part.item->type), part.item->type);
    }
  }
  return !tasks.empty();
}

// The polled counterpart of GenerateNeedItemTasks: it asks the check places what they need now and
// gathers the ingredient tasks in one list. Two places wanting the same product yield its
// ingredients twice.
bool Recept_ProduceMachine::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!IsActive()) return false;
  for (const auto& place : receptCheckPlaces_NeedItems) {
    std::vector<ItemsCarrierTask> placeTasks;
    if (!place || !place->TryGetNeedItem(placeTasks)) continue;
    for (const auto& need : placeTasks) {
      auto recept = LastReceptMaking(need.needItem);
      if (!recept) continue;
      for (const auto& part : recept->receptInput) {
        if (!part.item) continue;
        for (int i = 0; i < part.count; ++i) tasks.emplace_back(this, InputHolderOf(part.item->type), part.item->type);
      }
    }
  }
  return !tasks.empty();
}

void Recept_ProduceMachine::InvokeOnInteractionNeed_Item(const ItemsCarrierTask& task) {
  if (IsCanSendInteractionEvent()) onInteractionNeed_Item_.Invoke(task);
}

void Recept_ProduceMachine::InvokeOnInteractionComplete_Item(const ItemsCarrierTask& task) {
  if (IsCanSendInteractionEvent()) onInteractionComplete_Item_.Invoke(task);
}

// Lets the caller name the spawner and, unlike the carry-task events, does not require the machine
// to be active.
void Recept_ProduceMachine::InvokeOnItemSpawned(Interactions::IItemSpawner* spawner, ItemType kind) {
  if (itemSpawnedEventSender == EventSenderType::Self) onItemSpawned_.Invoke(spawner, kind);
}

// ---- Recipe changes --------------------------------------------------------------------------------

void Recept_ProduceMachine::ChangeInputItemCount(const ItemData* item, int count) {
  // Recipes are shared with curWorkRecept, so a change reaches the recipe of a running cycle too.
  for (auto& recept : possibleRecepts) {
    if (recept) ChangeReceptItemCount(recept->receptInput, item, count);
  }
}

void Recept_ProduceMachine::ChangeOutputItemCount(const ItemData* item, int count) {
  for (auto& recept : possibleRecepts) {
    if (recept) ChangeReceptItemCount(recept->receptOutput, item, count);
  }
}

void Recept_ProduceMachine::ChangeReceptItemCount(std::vector<ProduceMachineReceptPart>& parts, const ItemData* item,
                                                  int count) {
  if (!item) return;
  // Parts are matched by type, so different ItemData objects of one type change alike. A count of
  // 0 on an input is met by any holder listed for that kind, and none of it is taken.
  for (auto& part : parts) {
    if (part.item && part.item->type == item->type) part.count = count;
  }
}

}  // namespace Core::Interactable
