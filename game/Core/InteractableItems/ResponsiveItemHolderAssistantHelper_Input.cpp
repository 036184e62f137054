/*
 * Turns the needs of the followed places into this holder's own requests to assistants. A need
 * enters one of three lists: covered by stock, announced, or waiting. An arriving item completes
 * an announced task and moves it to the covered ones, which frees budget for a waiting task. The
 * place's own completion then removes the covered task. Promote is the one way out of waiting into
 * announced, and it also runs when the building is finished.
 */
#include "game/Core/InteractableItems/ResponsiveItemHolderAssistantHelper_Input.h"

#include <algorithm>

namespace Core::InteractableItems::Items {

using Self = ResponsiveItemHolderAssistantHelper_Input;

namespace {
// Takes the first task of the kind out of the list; false when there is none.
bool TakeFirstOfKind(std::vector<Self::ItemsCarrierTask>& list, ::ItemType kind, Self::ItemsCarrierTask& taken) {
  // New tasks are added at the back and erasing keeps the order, so tasks of one kind leave oldest
  // first.
  auto found = std::find_if(list.begin(), list.end(), [kind](const auto& t) { return t.needItem == kind; });
  if (found == list.end()) return false;
  taken = *found;
  list.erase(found);
  return true;
}
}  // namespace

void Self::OnValidate() {
  if (!callbackOwner) {
    if (auto owner = gameObject()->GetComponentInParent<Core::IBuildedCallbackOwner>(true)) callbackOwner = owner.get();
  }
  std::erase_if(checkPlaces, [](const Engine::Ptr<Engine::GameObject>& place) {
    return !place || !place->GetComponent<Core::Interactions::INeedInteraction_Item>();
  });
}

void Self::Awake() {
  for (const auto& place : checkPlaces) {
    if (!place) continue;
    if (auto publisher = place->GetComponent<Core::Interactions::INeedInteraction_Item>()) checkPlacesNeedItems.push_back(publisher);
  }
  if (callbackOwner) {
    callbackOwner->OnBuildComplete().Add(this, &Self::Owner_OnBuild);
    callbackOwner->OnBuildImmediately().Add(this, &Self::Owner_OnBuild);
  }
  for (const auto& publisher : checkPlacesNeedItems) {
    if (!publisher) continue;
    publisher->OnInteractionNeed_Item().Add(this, &Self::Place_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Add(this, &Self::Place_OnInteractionComplete_Item);
  }
  if (itemsHolder) itemsHolder->OnItemAvailable.Add(this, &Self::ItemsHolder_OnItemAvailable);
}

// Mirrors Awake, with the same handlers on the same sources.
void Self::OnDestroy() {
  if (callbackOwner) {
    callbackOwner->OnBuildComplete().Remove(this, &Self::Owner_OnBuild);
    callbackOwner->OnBuildImmediately().Remove(this, &Self::Owner_OnBuild);
  }
  for (const auto& publisher : checkPlacesNeedItems) {
    if (!publisher) continue;
    publisher->OnInteractionNeed_Item().Remove(this, &Self::Place_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Remove(this, &Self::Place_OnInteractionComplete_Item);
  }
  if (itemsHolder) itemsHolder->OnItemAvailable.Remove(this, &Self::ItemsHolder_OnItemAvailable);
}

void Self::Place_OnInteractionNeed_Item(ItemsCarrierTask need) {
  if (!itemsHolder) return;
  const auto& filter = itemsHolder->InputItemsFilter();
  // Kinds the holder does not accept as input are ignored.
  if (std::find(filter.begin(), filter.end(), need.needItem) == filter.end()) return;
  // The new task names this component and its holder instead of the place, so assistants deliver
  // here.
  ItemsCarrierTask task(Engine::Ptr<Core::Interactions::INeedInteraction_Item>(this), itemsHolder, need.needItem);
  if (static_cast<int>(publishedTasks.size()) < itemsHolder->GetItemCount(need.needItem)) {
    publishedTasks.push_back(task);
  } else if (static_cast<int>(currentTasks.size()) < Budget() && IsActiveAndEnabled()) {
    currentTasks.push_back(task);
    onInteractionNeed_Item_.Invoke(task);
  } else {
    unpublishedTasks.push_back(task);
  }
}

void Self::ItemsHolder_OnItemAvailable(ItemHolderBase*, Items::Item* item) {
  ItemsCarrierTask task;
  // An item that no announced task asked for completes nothing, but the waiting tasks are still
  // looked at.
  if (item && TakeFirstOfKind(currentTasks, item->Type(), task)) {
    onInteractionComplete_Item_.Invoke(task);
    publishedTasks.push_back(task);  // the item waits in stock for the place that needed it
  }
  Promote();
}

void Self::Place_OnInteractionComplete_Item(ItemsCarrierTask need) {
  ItemsCarrierTask task;
  // A covered need ends silently: it uses no budget, and its request was either completed when the
  // item arrived or never announced.
  if (TakeFirstOfKind(publishedTasks, need.needItem, task)) return;
  if (!TakeFirstOfKind(currentTasks, need.needItem, task) && !TakeFirstOfKind(unpublishedTasks, need.needItem, task)) return;
  onInteractionComplete_Item_.Invoke(task);
  Promote();
}

void Self::Promote() {
  // Works on a copy, because listeners called inside the loop may change the waiting list; for the
  // same reason each task is searched for again before it is erased. With a budget of 4, 3
  // announced and 2 waiting, the first is announced and the second stays.
  const std::vector<ItemsCarrierTask> waiting = unpublishedTasks;
  for (const auto& task : waiting) {
    if (static_cast<int>(currentTasks.size()) >= Budget()) break;
    // Listed before the event, so a listener that calls TryGetNeedItem already finds it.
    currentTasks.push_back(task);
    onInteractionNeed_Item_.Invoke(task);
    auto found = std::find(unpublishedTasks.begin(), unpublishedTasks.end(), task);
    if (found != unpublishedTasks.end()) unpublishedTasks.erase(found);
  }
}

bool Self::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // When inactive, the caller's list is left as it was; otherwise it is replaced, even by an empty
  // one.
  if (!IsActiveAndEnabled()) return false;
  tasks = currentTasks;
  return !tasks.empty();
}

}  // namespace Core::InteractableItems::Items
