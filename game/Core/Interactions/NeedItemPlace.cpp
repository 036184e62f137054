#include "game/Core/Interactions/NeedItemPlace.h"

#include "engine/core/GameObject.h"

namespace Core::Interactions {

void NeedItemPlace::OnValidate() {
  if (!itemHolder) itemHolder = gameObject()->GetComponentInChildren<Core::InteractableItems::ItemHolder>(true);
}

void NeedItemPlace::Start() {
  if (itemHolder) itemHolder->OnItemAvailable.Add(this, &NeedItemPlace::ItemHolder_OnItemAvailable);
}

void NeedItemPlace::OnDestroy() {
  if (itemHolder) itemHolder->OnItemAvailable.Remove(this, &NeedItemPlace::ItemHolder_OnItemAvailable);
}

void NeedItemPlace::InvokeNeedItemTask() {
  ItemsCarrierTask task(Engine::Ptr<INeedInteraction_Item>(this), itemHolder, itemData ? itemData->Type() : ::ItemType::None);
  itemsCarrierTasks.push_back(task);
  onInteractionNeed_Item_.Invoke(task);
}

void NeedItemPlace::ItemHolder_OnItemAvailable(Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) {
  if (itemsCarrierTasks.empty()) return;
  ItemsCarrierTask task = itemsCarrierTasks.back();
  itemsCarrierTasks.pop_back();
  onInteractionComplete_Item_.Invoke(task);
}

bool NeedItemPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks = itemsCarrierTasks;
  return !tasks.empty();
}

}  // namespace Core::Interactions
