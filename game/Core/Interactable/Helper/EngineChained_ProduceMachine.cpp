#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/Helper/EngineChained_ProduceMachine.h"


namespace Core::Interactable::Helper {

using InteractionBehavior::ChainStartGuard;

void EngineChained_ProduceMachine::Awake() { InitInteractions(); }

void EngineChained_ProduceMachine::InitInteractions() {
  relays_.Gather(possibleRecepts, &ItemReceptChain::interactionChain);
  relays_.Subscribe();
}

void EngineChained_ProduceMachine::OnDestroy() {
  relays_.Unsubscribe();
  if (currentBehavior)
    currentBehavior->OnCompleteInteraction.Remove(this, &EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction);
  chainStart_.Stop();
}

void EngineChained_ProduceMachine::Start() { StartNewChain(); }

bool EngineChained_ProduceMachine::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return relays_.CollectNeedItems(tasks);
}

bool EngineChained_ProduceMachine::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  return relays_.CollectNeedInteractionPlaces(tasks);
}

void EngineChained_ProduceMachine::InvokeOnInteractionNeed_Item(ItemsCarrierTask task) { onInteractionNeed_Item_.Invoke(task); }
void EngineChained_ProduceMachine::InvokeOnInteractionComplete_Item(ItemsCarrierTask task) {
  onInteractionComplete_Item_.Invoke(task);
}
void EngineChained_ProduceMachine::InvokeOnInteractionNeed(InteractionAssistantTask task) { onInteractionNeed_.Invoke(task); }
void EngineChained_ProduceMachine::InvokeOnInteractionComplete(InteractionAssistantTask task) {
  onInteractionComplete_.Invoke(task);
}
void EngineChained_ProduceMachine::InteractionBehavior_OnInteractionNeed_Item(ItemsCarrierTask task) {
  InvokeOnInteractionNeed_Item(task);
}
void EngineChained_ProduceMachine::InteractionBehavior_OnInteractionComplete_Item(ItemsCarrierTask task) {
  InvokeOnInteractionComplete_Item(task);
}
void EngineChained_ProduceMachine::InteractionBehavior_OnInteractionNeed(InteractionAssistantTask task) {
  InvokeOnInteractionNeed(task);
}
void EngineChained_ProduceMachine::InteractionBehavior_OnInteractionComplete(InteractionAssistantTask task) {
  InvokeOnInteractionComplete(task);
}

std::optional<EngineChained_ProduceMachine::ItemReceptChain> EngineChained_ProduceMachine::GetReceptChain() {
  if (possibleRecepts.empty()) return std::nullopt;
  if (!chain_WeightedGenerator) return possibleRecepts.front();
  const std::string id = chain_WeightedGenerator->GetGeneratedValue();
  for (const auto& chain : possibleRecepts)
    if (chain.chainID == id) return chain;
  // An id the machine does not know (an empty generator gives ""): keep working on the first chain.
  Engine::Log::Warning("Chain '" + id + "' not found in " + gameObject()->name() + "; the first chain runs instead.", this);
  return possibleRecepts.front();
}

void EngineChained_ProduceMachine::StartNewChain() {
  if (isBusy) return;
  if (chainStart_.IsNested()) {
    // The chain begun further up this call ended without any step waiting.
    chainStart_.DeferToNextFrame(this, &EngineChained_ProduceMachine::StartNewChain);
    return;
  }
  std::optional<ItemReceptChain> chain = GetReceptChain();
  if (!chain) {
    if (!reportedNoChain_) {
      reportedNoChain_ = true;
      Engine::Log::Error("Machine " + gameObject()->name() + " has no chain to run.", this);
    }
    return;
  }
  isBusy = true;
  currentChain = std::move(chain);
  ChainStartGuard::Scope starting(chainStart_);
  SelectNextInteractionBehavior();
}

bool EngineChained_ProduceMachine::IsNextInteractionBehaviorAvailable() const {
  return currentChain && currentInteractionIndex < static_cast<int>(currentChain->interactionChain.size());
}

void EngineChained_ProduceMachine::SelectNextInteractionBehavior() {
  if (currentBehavior || chainStart_.IsDeferred()) return;
  if (IsNextInteractionBehaviorAvailable()) {
    StartNewInteractionBehavior();
  } else {
    CompleteChain();
  }
}

void EngineChained_ProduceMachine::CompleteChain() {
  isBusy = false;
  currentInteractionIndex = 0;
  StartNewChain();
}

void EngineChained_ProduceMachine::StartNewInteractionBehavior() {
  // Taken whether or not it is already complete; a missing step is passed over.
  while (IsNextInteractionBehaviorAvailable()) {
    currentBehavior = currentChain->interactionChain[static_cast<size_t>(currentInteractionIndex)];
    ++currentInteractionIndex;
    if (currentBehavior) {
      DoNeedInteraction();
      return;
    }
  }
  CompleteChain();
}

void EngineChained_ProduceMachine::DoNeedInteraction() {
  if (!currentBehavior) return;
  Engine::Ptr<InteractionBehaviorBase> step = currentBehavior;
  step->OnCompleteInteraction.Add(this, &EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction);
  step->SetContext(InteractionBehavior::InteractionBehaviorContext());
  step->DoNeedInteraction();
}

void EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) {
  if (!currentBehavior || currentBehavior.get() != behavior) {
    // A step that is no longer the current one: drop its stale subscription only.
    if (behavior) behavior->OnCompleteInteraction.Remove(this, &EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction);
    return;
  }
  currentBehavior->OnCompleteInteraction.Remove(this, &EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction);
  CompleteInteractionBehavior();
}

void EngineChained_ProduceMachine::CompleteInteractionBehavior() {
  if (currentBehavior) currentBehavior->DoCompleteInteraction();
  currentBehavior = nullptr;
  SelectNextInteractionBehavior();
}

}  // namespace Core::Interactable::Helper
