/*
 * Re-publishes the requests of chain steps through the machine's own events and drives one step at
 * a time. DoNeedInteraction follows the current step and starts it; the derived completion handler
 * uses Unfollow to check the report, and CompleteInteractionBehavior finishes the step and asks
 * for the next one. The relays exist only once InitRelays has run, so until then both queries
 * clear the caller's list and return false.
 */
#include "game/Core/Interactable/ChainedProduceMachineBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::Interactable {

void ChainedProduceMachineBase::OnDestroy() {
  if (relays_) relays_->Unsubscribe();
  if (currentBehavior)
    currentBehavior->OnCompleteInteraction.Remove(this, &ChainedProduceMachineBase::CurrentBehavior_OnCompleteInteraction);
  chainStart_.Stop();
}

bool ChainedProduceMachineBase::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  if (!relays_) {
    tasks.clear();
    return false;
  }
  return relays_->CollectNeedItems(tasks);
}

bool ChainedProduceMachineBase::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  if (!relays_) {
    tasks.clear();
    return false;
  }
  return relays_->CollectNeedInteractionPlaces(tasks);
}

void ChainedProduceMachineBase::InvokeOnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
void ChainedProduceMachineBase::InvokeOnInteractionComplete_Item(ItemsCarrierTask task) {
  onInteractionComplete_Item_.Invoke(task);
}
void ChainedProduceMachineBase::InvokeOnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
void ChainedProduceMachineBase::InvokeOnInteractionComplete(InteractionAssistantTask task) {
  onInteractionComplete_.Invoke(task);
}
// The four step handlers go through the virtual Invoke methods, so a subclass that overrides one
// of those also sees the steps' requests.
void ChainedProduceMachineBase::InteractionBehavior_OnInteractionNeed_Item(ItemsCarrierTask task) {
  InvokeOnInteractionNeed_Item(task);
}
void ChainedProduceMachineBase::InteractionBehavior_OnInteractionComplete_Item(ItemsCarrierTask task) {
  InvokeOnInteractionComplete_Item(task);
}
void ChainedProduceMachineBase::InteractionBehavior_OnInteractionNeed(InteractionAssistantTask task) {
  InvokeOnInteractionNeed(task);
}
void ChainedProduceMachineBase::InteractionBehavior_OnInteractionComplete(InteractionAssistantTask task) {
  InvokeOnInteractionComplete(task);
}

void ChainedProduceMachineBase::TakeUp(InteractionBehaviorBase& step) {
  // Subscribed before the step is started, because a step may report its completion from inside
  // DoNeedInteraction.
  step.OnCompleteInteraction.Add(this, &ChainedProduceMachineBase::CurrentBehavior_OnCompleteInteraction);
  step.SetContext(InteractionBehavior::InteractionBehaviorContext());
}

bool ChainedProduceMachineBase::Unfollow(InteractionBehaviorBase* behavior) {
  if (behavior) behavior->OnCompleteInteraction.Remove(this, &ChainedProduceMachineBase::CurrentBehavior_OnCompleteInteraction);
  // The first test keeps a null report from matching when no step is current.
  return currentBehavior && currentBehavior.get() == behavior;
}

void ChainedProduceMachineBase::DoNeedInteraction() {
  if (!currentBehavior) return;
  // The local pointer is used for the calls because a step that completes at once can clear or
  // replace currentBehavior before DoNeedInteraction returns.
  Engine::Ptr<InteractionBehaviorBase> step = currentBehavior;
  TakeUp(*step);
  step->DoNeedInteraction();
}

void ChainedProduceMachineBase::CompleteInteractionBehavior() {
  if (currentBehavior) currentBehavior->DoCompleteInteraction();
  // Must be cleared before selecting: Chained_ProduceMachine's selection returns at once while a
  // step is set, and the chain would stall.
  currentBehavior = nullptr;
  SelectNextInteractionBehavior();
}

void ChainedProduceMachineBase::ReportNoChain() {
  if (reportedNoChain_) return;
  reportedNoChain_ = true;
  Engine::Log::Error("Machine " + gameObject()->name() + " has no chain to run.", this);
}

}  // namespace Core::Interactable
