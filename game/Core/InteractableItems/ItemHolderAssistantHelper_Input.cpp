/*
 * Turns the empty cells of a holder into carry tasks, filed per cell in `tasksMap`. A build or a
 * removal files tasks and announces the new ones, while an item arriving in a cell completes that
 * cell's list. `TryGetNeedItem` hands out the same tasks on request without raising the need
 * event.
 */
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Input.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void ItemHolderAssistantHelper_Input::OnValidate() {
  // An owner that is already set wins; the search only fills a gap.
  if (callbackOwner) return;
  if (auto owner = gameObject()->GetComponentInParent<Core::IBuildedCallbackOwner>(true)) callbackOwner = owner.get();
}

void ItemHolderAssistantHelper_Input::Awake() {
  OnValidate();
  if (callbackOwner) {
    callbackOwner->OnBuildComplete().Add(this, &ItemHolderAssistantHelper_Input::Owner_OnBuild);
    callbackOwner->OnBuildImmediately().Add(this, &ItemHolderAssistantHelper_Input::Owner_OnBuild);
  }
  if (!itemsHolder) return;
  itemsHolder->OnItemRemoved.Add(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemRemoved);
  if (itemAddType == ItemAddType::FromCharacter)
    itemsHolder->OnItemAvailable.Add(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAvailable);
  else
    itemsHolder->OnItemAdded.Add(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAdded);
}

void ItemHolderAssistantHelper_Input::OnDestroy() {
  if (callbackOwner) {
    callbackOwner->OnBuildComplete().Remove(this, &ItemHolderAssistantHelper_Input::Owner_OnBuild);
    callbackOwner->OnBuildImmediately().Remove(this, &ItemHolderAssistantHelper_Input::Owner_OnBuild);
  }
  if (!itemsHolder) return;
  itemsHolder->OnItemRemoved.Remove(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemRemoved);
  // `Awake` added just one of these two handlers, depending on `itemAddType`; both are taken off
  // here, whichever it was.
  itemsHolder->OnItemAvailable.Remove(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAvailable);
  itemsHolder->OnItemAdded.Remove(this, &ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAdded);
}

void ItemHolderAssistantHelper_Input::Owner_OnBuild(Core::IBuildedCallbackOwner*) { CreateTasks(true, nullptr); }

void ItemHolderAssistantHelper_Input::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item*) { CreateTasks(true, nullptr); }

void ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAvailable(ItemHolderBase*, Item* item) { CompleteCellOf(item); }

void ItemHolderAssistantHelper_Input::ItemsHolder_OnItemAdded(ItemHolderBase*, Item* item) { CompleteCellOf(item); }

void ItemHolderAssistantHelper_Input::CreateTasks(bool raise, std::vector<ItemsCarrierTask>* made) {
  if (!itemsHolder) return;
  for (const auto& slot : itemsHolder->Slots()) {
    if (!slot || !slot->IsEmpty()) continue;
    std::vector<ItemsCarrierTask>& tasks = tasksMap[slot.get()];
    for (::ItemType kind : itemsHolder->InputItemsFilter()) {
      // These two name no concrete kind to fetch, so a filter of just `Any` makes no tasks.
      if (kind == ::ItemType::None || kind == ::ItemType::Any) continue;
      ItemsCarrierTask task(Engine::Ptr<Core::Interactions::INeedInteraction_Item>(this), itemsHolder, kind);
      // Collected before the duplicate check, so a request also lists needs filed earlier. Two
      // empty cells and two kinds give four tasks here each time, but are filed once.
      if (made) made->push_back(task);
      if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) continue;
      tasks.push_back(task);
      if (raise) onInteractionNeed_Item_.Invoke(task);
    }
  }
}

void ItemHolderAssistantHelper_Input::CompleteCellOf(Item* item) {
  if (!itemsHolder) return;
  for (const auto& slot : itemsHolder->Slots()) {
    if (!slot || slot->IsEmpty() || slot->item.get() != item) continue;
    auto found = tasksMap.find(slot.get());
    if (found == tasksMap.end()) return;
    // The list is emptied before the events go out, so a handler that files new tasks for this
    // cell does not change the list being walked.
    std::vector<ItemsCarrierTask> done = std::move(found->second);
    found->second.clear();
    for (const auto& task : done) onInteractionComplete_Item_.Invoke(task);
    return;
  }
}

bool ItemHolderAssistantHelper_Input::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // Cleared first, so a disabled helper leaves no old tasks with the caller.
  tasks.clear();
  if (!isActiveAndEnabled()) return false;
  CreateTasks(false, &tasks);
  return !tasks.empty();
}
