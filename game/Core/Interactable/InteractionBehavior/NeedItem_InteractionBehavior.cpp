/*
 * Runs a request for one item. A run takes the kind from the generating step, sets the holder's
 * filter to it, shows the bar, listens to the holder and publishes a carry task. The holder's
 * events then drive the end: an added item resets the filter and is remembered, and completion
 * follows at the addition or at the landing, depending on completeInOnAvailable. Init separately
 * listens to the holder's areas, whose handlers show and hide the text hint.
 */
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/IItemHolderOwner.h"

namespace Core::Interactable::InteractionBehavior {

void NeedItem_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (progressBar) progressBar->HideImmediately();
  SetFilter(::ItemType::None);
  UnsubscribeAreas();  // a second Init must not show the hint twice
  if (!itemsHolder) {
    Engine::Log::Warning("Need item step " + name() + " has no holder to fill", this);
    return;
  }
  // The subscribed areas are kept so that UnsubscribeAreas removes the handlers from the same
  // ones.
  areas_ = itemsHolder->InteractableAreas();
  for (const auto& area : areas_) {
    if (!area) continue;
    area->OnEnterArea.Add(this, &NeedItem_InteractionBehavior::Area_OnEnterArea);
    area->OnExitArea.Add(this, &NeedItem_InteractionBehavior::Area_OnExitArea);
  }
}

void NeedItem_InteractionBehavior::UnsubscribeAreas() {
  for (const auto& area : areas_) {
    if (!area) continue;
    area->OnEnterArea.Remove(this, &NeedItem_InteractionBehavior::Area_OnEnterArea);
    area->OnExitArea.Remove(this, &NeedItem_InteractionBehavior::Area_OnExitArea);
  }
  areas_.clear();
}

void NeedItem_InteractionBehavior::OnDestroy() {
  UnsubscribeAreas();
  UnsubscribeHolder();
  InteractionBehaviorBase::OnDestroy();
}

NeedItem_InteractionBehavior::ItemsCarrierTask NeedItem_InteractionBehavior::NewTask() const {
  // The task carries a non-const pointer to this step, which a const method can only get by the
  // cast.
  auto* self = const_cast<NeedItem_InteractionBehavior*>(this);
  return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(self), itemsHolder, NeededKind());
}

void NeedItem_InteractionBehavior::SetFilter(::ItemType kind) {
  if (itemsHolder) itemsHolder->SetItemsFilter(kind);
}

void NeedItem_InteractionBehavior::ShowBar() {
  if (!progressBar) return;
  progressBar->ResetFill();
  progressBar->SetIcon(needItem ? needItem->icon : nullptr);
  progressBar->Show();
}

void NeedItem_InteractionBehavior::SubscribeHolder() {
  if (!itemsHolder) return;
  // Removing first avoids double subscriptions when a run starts again before the last one
  // completed.
  UnsubscribeHolder();
  itemsHolder->OnItemAdded.Add(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAdded);
  itemsHolder->OnItemAvailable.Add(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAvailable);
}

void NeedItem_InteractionBehavior::UnsubscribeHolder() {
  if (!itemsHolder) return;
  itemsHolder->OnItemAdded.Remove(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAdded);
  itemsHolder->OnItemAvailable.Remove(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAvailable);
}

void NeedItem_InteractionBehavior::RaiseNeed() {
  if (!onInteractionNeed_Item_.Empty()) onInteractionNeed_Item_.Invoke(NewTask());
}

void NeedItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  currentItem = nullptr;
  needItem = generatedNeedItem ? generatedNeedItem->needItem : nullptr;
  if (!needItem) Engine::Log::Warning("Need item step " + name() + " has no kind to ask for", this);
  SetFilter(NeededKind());
  ShowBar();
  SubscribeHolder();
  RaiseNeed();
}

void NeedItem_InteractionBehavior::ItemsHolder_OnItemAdded(ItemHolderBase*, Item* item) {
  // The filter goes to None at the addition even when completion waits for the landing, as the
  // request is for one item.
  SetFilter(::ItemType::None);
  currentItem = item;
  if (!completeInOnAvailable) CompleteInteraction();
}

void NeedItem_InteractionBehavior::ItemsHolder_OnItemAvailable(ItemHolderBase*, Item*) {
  if (completeInOnAvailable) CompleteInteraction();
}

void NeedItem_InteractionBehavior::DoCompleteInteraction() {
  if (progressBar) progressBar->Hide(true);
  if (itemsHolder) itemsHolder->OnItemAdded.Remove(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAdded);
  // Raised before needItem is cleared, because NewTask reads the kind from it; listeners would
  // otherwise get a task of kind None.
  if (!onInteractionComplete_Item_.Empty()) onInteractionComplete_Item_.Invoke(NewTask());
  if (itemsHolder) itemsHolder->OnItemAvailable.Remove(this, &NeedItem_InteractionBehavior::ItemsHolder_OnItemAvailable);
  // From here TryGetNeedItem reports no task and entering characters get no hint.
  needItem = nullptr;
}

void NeedItem_InteractionBehavior::CompleteImmediately() {
  // Completion may come with nothing delivered, so the filter that the addition handler would
  // reset is reset directly.
  SetFilter(::ItemType::None);
  CompleteInteraction();
}

bool NeedItem_InteractionBehavior::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (needItem) tasks.push_back(NewTask());
  return !tasks.empty();
}

void NeedItem_InteractionBehavior::Area_OnEnterArea(Character* character) {
  // The hint belongs to an open request: currentItem is set once the item has been added, and
  // needItem is empty between runs.
  if (currentItem || !needItem || _doNotDisplayTextMessage || !progressBar) return;
  auto* owner = dynamic_cast<Core::Characters::IItemHolderOwner*>(character);
  ItemHolderBase* holder = owner ? owner->ItemsHolder() : nullptr;
  // A character already carrying the kind, or one that owns no item holder, gets no hint.
  if (!holder || holder->HasItem(NeededKind())) return;
  progressBar->ShowText(localizationTextSetter.GetText(progressBar->GetTextFont(), progressBar->GetTextMaterial()));
}

void NeedItem_InteractionBehavior::Area_OnExitArea(Character*) {
  if (currentItem || _doNotDisplayTextMessage || !progressBar) return;
  progressBar->HideText();
}

}  // namespace Core::Interactable::InteractionBehavior
