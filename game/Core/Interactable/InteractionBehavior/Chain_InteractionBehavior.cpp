#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable::InteractionBehavior {

void Chain_InteractionBehavior::OnValidate() {
  for (auto& chain : possibleChains) chain.SetGetGeneratorCallback([this] { return weightedGenerator.get(); });
}

void Chain_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  relays_.Unsubscribe();  // a second Init must not relay twice
  relays_.Gather(possibleChains, &RefreshedInteractableChain::InteractionBehavior);
  relays_.Subscribe();
}

void Chain_InteractionBehavior::OnDestroy() {
  relays_.Unsubscribe();
  startGuard_.Stop();
  InteractionBehaviorBase::OnDestroy();
}

bool Chain_InteractionBehavior::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return relays_.CollectNeedItems(tasks);
}

bool Chain_InteractionBehavior::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  return relays_.CollectNeedInteractionPlaces(tasks);
}

void Chain_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // A nested chain already playing goes on undisturbed.
  if (!isBusy) StartNestedChain();
  // A nested chain that was done within the start has completed this run already; a second
  // completion would reach the owner's next run or count twice for listeners.
  if (skipComplete && !isComplete) CompleteInteraction();
}

void Chain_InteractionBehavior::StartNestedChain() {
  if (!startGuard_.IsNested()) passesInCall_ = 0;
  ChainStartGuard::Scope scope(startGuard_);
  ++passesInCall_;
  isBusy = true;
  ChooseCandidate();
  SelectNextInteraction();
}

void Chain_InteractionBehavior::ChooseCandidate() {
  if (!currentChain) {
    currentChain = DrawCandidate();
    passedLoops = 0;
    return;
  }
  if (currentChain->IsLoopMode() && passedLoops < currentChain->Loops) return;  // another pass
  RefreshedInteractableChain* next =
      currentChain->NextTarget == NextMode::Manual ? FindCandidate(currentChain->NextChainID) : nullptr;
  currentChain = next ? next : DrawCandidate();
  passedLoops = 0;
}

Chain_InteractionBehavior::RefreshedInteractableChain* Chain_InteractionBehavior::DrawCandidate() {
  if (possibleChains.empty()) {
    Engine::Log::Error("Chain step " + gameObject()->name() + " has no chain to play.", gameObject());
    return nullptr;
  }
  if (weightedGenerator) {
    if (auto* found = FindCandidate(weightedGenerator->GetGeneratedValue())) return found;
  }
  Engine::Log::Error("Something went wrong with states generation for " + gameObject()->name(), gameObject());
  return &possibleChains[static_cast<size_t>(Extensions::GetRandomIndex(possibleChains))];
}

Chain_InteractionBehavior::RefreshedInteractableChain* Chain_InteractionBehavior::FindCandidate(const std::string& id) {
  for (auto& chain : possibleChains)
    if (chain.ChainID == id) return &chain;
  return nullptr;
}

void Chain_InteractionBehavior::SelectNextInteraction() {
  if (currentBehavior) return;
  const size_t count = currentChain ? currentChain->InteractionBehavior.size() : 0;
  if (currentInteractionIndex < static_cast<int>(count)) {
    Engine::Ptr<InteractionBehaviorBase> step = currentChain->InteractionBehavior[static_cast<size_t>(currentInteractionIndex)];
    ++currentInteractionIndex;
    if (!step) {
      // An empty entry of the authored list: passed over as a step with nothing to do.
      SelectNextInteraction();
      return;
    }
    currentBehavior = step;
    DoInteraction(step.get());
    return;
  }
  FinishPass();
}

void Chain_InteractionBehavior::DoInteraction(InteractionBehaviorBase* interaction) {
  interaction->OnCompleteInteraction.Add(this, &Chain_InteractionBehavior::CurrentBehavior_OnCompleteInteraction);
  interaction->SetContext(InteractionBehaviorContext(context.workActor.get()));
  interaction->DoNeedInteraction();
}

void Chain_InteractionBehavior::CurrentBehavior_OnCompleteInteraction(InteractionBehaviorBase* interaction) {
  if (interaction) interaction->OnCompleteInteraction.Remove(this, &Chain_InteractionBehavior::CurrentBehavior_OnCompleteInteraction);
  if (interaction != currentBehavior.get()) return;  // a leftover subscription; the chain stays where it is
  interaction->DoCompleteInteraction();
  currentBehavior = nullptr;
  SelectNextInteraction();
}

int Chain_InteractionBehavior::PassBudget() const {
  int budget = 0;
  for (const auto& chain : possibleChains) budget += chain.IsLoopMode() ? std::max(1, chain.Loops) : 1;
  return budget;
}

void Chain_InteractionBehavior::FinishPass() {
  currentInteractionIndex = 0;
  ++passedLoops;
  const bool looping = currentChain && currentChain->IsLoopMode() && (currentChain->Infinity || passedLoops < currentChain->Loops);
  const bool done = !looping && !(currentChain && currentChain->ToNext);
  if (!done) {
    // Passes whose steps all complete at once follow each other inside one call. A walk through
    // every candidate (each loop counted in full) stays inside it; beyond that the candidates can
    // only be going round without end, so the next pass waits for the next frame.
    if (startGuard_.IsNested() && passesInCall_ >= PassBudget()) {
      startGuard_.DeferToNextFrame(this, &Chain_InteractionBehavior::StartNestedChain);
      return;
    }
    StartNestedChain();
    return;
  }
  currentChain = nullptr;
  isBusy = false;
  if (!isComplete) CompleteInteraction();
  onSkipCompleteInteraction_.Invoke(this);
}

}  // namespace Core::Interactable::InteractionBehavior
