/*
 * Runs a chain as a loop through selection, step start and step completion, with
 * currentInteractionIndex always pointing at the next step to take. Start optionally restores a
 * saved position and then enters the loop; a completed step re-enters it through
 * CompleteInteractionBehavior in the base class. When no step is left, CompleteChain resets the
 * steps and begins another chain, at once or in the next frame.
 */
#include "game/Core/Interactable/Chained_ProduceMachine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {
using Core::Interactable::InteractionBehavior::ChainStartGuard;
}  // namespace

void Chained_ProduceMachine::InitInteractions() {
  InitRelays(possibleChains, &InteractableChain::interactionBehavior, needInteractionBehaviors, needItemBehaviors);
}

void Chained_ProduceMachine::Start() {
  if (_completeImmediately && !possibleChains.empty()) {
    _chainSaveData = Core::Infrastructure::Saves::SaveLoadSystem::Load<ChainSaveData>(possibleChains.front().chainID);
    currentInteractionIndex = _chainSaveData->index;
  }
  // Covers the restore as well as the selection, so a chain that runs out anywhere inside Start
  // counts as nested and its successor is deferred.
  ChainStartGuard::Scope starting(chainStart_);
  StartNewChain();
  if (_completeImmediately) CompleteImmediatelyToInteractionIndex();
  // Has no effect if the restore left a step running; otherwise it takes the step at
  // currentInteractionIndex.
  SelectNextInteractionBehavior();
}

std::optional<Chained_ProduceMachine::InteractableChain> Chained_ProduceMachine::GenerateChain() {
  if (possibleChains.empty()) return std::nullopt;
  if (chain_WeightedGenerator) {
    const std::string id = chain_WeightedGenerator->GetGeneratedValue();
    for (const auto& chain : possibleChains)
      if (chain.chainID == id) return chain;
  }
  // Also reached when no generator is set, not only when its id matches no chain.
  Engine::Log::Info(Extensions::SetColor("Something went wrong with states generation for " + gameObject()->name() + ".",
                                         Engine::Color::red()),
                    this);
  return possibleChains[static_cast<size_t>(Extensions::GetRandomIndex(possibleChains))];
}

void Chained_ProduceMachine::StartNewChain() {
  if (isBusy) return;
  std::optional<InteractableChain> chain = GenerateChain();
  if (!chain) {
    ReportNoChain();
    return;
  }
  isBusy = true;
  currentChain = std::move(chain);
}

bool Chained_ProduceMachine::IsNextInteractionBehaviorAvailable() const {
  return currentChain && currentInteractionIndex < static_cast<int>(currentChain->interactionBehavior.size());
}

void Chained_ProduceMachine::SelectNextInteractionBehavior() {
  // Repeated calls do nothing while a step is in progress, while the next chain is held back or
  // before a chain was picked.
  if (currentBehavior || chainStart_.IsDeferred() || !currentChain) return;
  if (IsNextInteractionBehaviorAvailable()) {
    StartNewInteractionBehavior();
  } else {
    CompleteChain();
  }
}

// Ends with the first incomplete step as current and the index one past it. If step 0 is already
// complete and step 1 is not, step 1 is taken and the index is 2.
void Chained_ProduceMachine::StartNewInteractionBehavior() {
  // Steps already complete (and missing ones) are passed over.
  while (!currentBehavior || currentBehavior->IsComplete()) {
    if (!IsNextInteractionBehaviorAvailable()) {
      currentBehavior = nullptr;
      CompleteChain();
      return;
    }
    currentBehavior = currentChain->interactionBehavior[static_cast<size_t>(currentInteractionIndex)];
    ++currentInteractionIndex;
  }
  // Saved before the step begins, so a machine interrupted during the step comes back to it.
  if (_completeImmediately) SaveIndex();
  DoNeedInteraction();
}

void Chained_ProduceMachine::SaveIndex() {
  if (possibleChains.empty()) return;
  if (!_chainSaveData) _chainSaveData = ChainSaveData{};
  _chainSaveData->index = currentInteractionIndex;
  Core::Infrastructure::Saves::SaveLoadSystem::Save(possibleChains.front().chainID, *_chainSaveData);
}

void Chained_ProduceMachine::CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior) {
  if (!Unfollow(behavior)) return;
  if (!_canIncreaseIndex) {
    // Restoring: the step only takes its end state; its follow-up work is not repeated.
    currentBehavior = nullptr;
    return;
  }
  CompleteInteractionBehavior();
}

void Chained_ProduceMachine::CompleteChain() {
  // A machine that runs once stays on its finished chain, busy, with nothing more to do.
  if (_doNotLoopChain) return;
  isBusy = false;
  currentInteractionIndex = 0;
  // Steps of all chains are reset because any chain may be picked next, and steps still marked
  // complete would be passed over.
  for (const auto& chain : possibleChains)
    for (const auto& step : chain.interactionBehavior)
      if (step) step->ResetComplete();
  // Beginning the next chain directly here would recurse without end if every chain completed
  // within its own start.
  if (chainStart_.IsNested()) {
    // This chain ended inside the call that began it: no step ever waited.
    chainStart_.DeferToNextFrame(this, &Chained_ProduceMachine::BeginChain);
    _canIncreaseIndex = true;
    return;
  }
  BeginChain();
  _canIncreaseIndex = true;
}

void Chained_ProduceMachine::BeginChain() {
  ChainStartGuard::Scope starting(chainStart_);
  StartNewChain();
  SelectNextInteractionBehavior();
}

// The saved index counts steps taken up, so the last of them had started but may not have
// finished. With n = 3, steps 0 and 1 are completed immediately and step 2 is started again.
void Chained_ProduceMachine::CompleteImmediatelyToInteractionIndex() {
  if (!currentChain) return;
  const int steps = static_cast<int>(currentChain->interactionBehavior.size());
  int n = currentInteractionIndex;
  if (n < 0 || n > steps) {
    // A position the picked chain cannot have (a corrupt save, or fewer steps than before).
    const int clamped = std::clamp(n, 0, steps);
    Engine::Log::Warning("Saved chain index " + std::to_string(n) + " of " + gameObject()->name() +
                             " is out of range; using " + std::to_string(clamped) + ".",
                         this);
    n = clamped;
    // The member is corrected too, since selection continues from it. A saved 7 with four steps
    // becomes 4, so step 3 runs again and the chain then ends.
    currentInteractionIndex = n;
  }
  if (n == 0) return;
  // While this is false, the completion handler only clears the current step; otherwise each
  // restored step would start the next one in the middle of this loop.
  _canIncreaseIndex = false;
  for (_loadInteractionIndex = 0; _loadInteractionIndex < n - 1; ++_loadInteractionIndex) {
    currentBehavior = currentChain->interactionBehavior[static_cast<size_t>(_loadInteractionIndex)];
    if (!currentBehavior) continue;
    // The completion handler clears currentBehavior during CompleteImmediately, so the call is
    // made through a separate pointer.
    Engine::Ptr<InteractionBehaviorBase> step = currentBehavior;
    TakeUp(*step);
    step->CompleteImmediately();
  }
  currentBehavior = currentChain->interactionBehavior[static_cast<size_t>(n - 1)];
  // Restored before the last step starts, so that its completion moves the chain on normally.
  _canIncreaseIndex = true;
  // If the saved step is missing, the selection in Start goes on with the step after it.
  if (!currentBehavior) return;
  Engine::Ptr<InteractionBehaviorBase> step = currentBehavior;
  TakeUp(*step);
  SaveIndex();
  step->DoNeedInteraction();
}
