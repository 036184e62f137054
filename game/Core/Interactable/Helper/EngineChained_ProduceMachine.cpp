#include "game/Core/Interactable/Helper/EngineChained_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::Interactable::Helper {

using InteractionBehavior::ChainStartGuard;

void EngineChained_ProduceMachine::InitInteractions() {
  InitRelays(possibleRecepts, &ItemReceptChain::interactionChain, needInteraction_InteractableBehaviors,
             needInteraction_ItemsInteractableBehaviors);
}

void EngineChained_ProduceMachine::Start() { StartNewChain(); }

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
    ReportNoChain();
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

void EngineChained_ProduceMachine::CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) {
  if (Unfollow(behavior)) CompleteInteractionBehavior();
}

}  // namespace Core::Interactable::Helper
