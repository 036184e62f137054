#include "game/Core/Interactions/TrashCanNeedItemPlace.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Core::Interactions {

using Self = TrashCanNeedItemPlace;

void Self::Awake() {
  allTrashCans = Engine::FindObjectsOfType<Core::Interactable::TrashCan>();
  for (const auto& can : allTrashCans)
    if (can) can->OnItemDestroyed.Add(this, &Self::TrashCan_OnItemDestroyed);
}

void Self::OnDestroy() {
  for (const auto& can : allTrashCans)
    if (can) can->OnItemDestroyed.Remove(this, &Self::TrashCan_OnItemDestroyed);
}

Self::ItemsCarrierTask Self::NewTask(const ::ItemData& data) {
  return ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(this), itemHolder, data.Type());
}

bool Self::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // Carriers ask once, when they are set up; every call adds a further set.
  for (const auto& data : needItems)
    if (data) itemsCarrierTasks.push_back(NewTask(*data));
  tasks = itemsCarrierTasks;
  return !tasks.empty();
}

void Self::TrashCan_OnItemDestroyed(Core::InteractableItems::Items::Item* item) {
  if (itemsCarrierTasks.empty() || !item) return;
  const ::ItemType kind = item->Type();
  const bool listed = std::any_of(needItems.begin(), needItems.end(), [kind](const auto& d) { return d && d->Type() == kind; });
  auto open = std::find_if(itemsCarrierTasks.begin(), itemsCarrierTasks.end(), [kind](const auto& t) { return t.needItem == kind; });
  if (!listed || open == itemsCarrierTasks.end()) return;
  if (regenerateTaskMode == RegenerateTaskMode::Complete_All) {
    std::vector<ItemsCarrierTask> done = std::move(itemsCarrierTasks);
    itemsCarrierTasks.clear();
    for (const auto& task : done) onInteractionComplete_Item_.Invoke(task);
  } else {
    ItemsCarrierTask task = *open;
    itemsCarrierTasks.erase(open);
    onInteractionComplete_Item_.Invoke(task);
  }
  if (!itemsCarrierTasks.empty()) return;
  // A standing need: a completed set starts the next.
  for (const auto& data : needItems) {
    if (!data) continue;
    itemsCarrierTasks.push_back(NewTask(*data));
    onInteractionNeed_Item_.Invoke(itemsCarrierTasks.back());
  }
}

}  // namespace Core::Interactions
