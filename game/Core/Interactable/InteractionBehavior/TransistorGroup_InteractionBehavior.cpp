/*
 * Collects the gates named by the graph's nodes and listens for their completions. The start and
 * each later completion run the graph, whose verdict lands in isAllSuitable, and the step
 * completes if that flag is set. Completion clears the state for the next start.
 */
#include "game/Core/Interactable/InteractionBehavior/TransistorGroup_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/BlueprintGraph/Graph/BlueprintGraph.h"
#include "game/BlueprintGraph/Nodes/TransistorBehaviorNode.h"

namespace Core::Interactable::InteractionBehavior {

void TransistorGroup_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  // Lets Init run again without leaving each gate subscribed twice.
  Unsubscribe();
  transistors.clear();
  if (!blueprintGraph) {
    Engine::Log::Error("Transistor group " + gameObject()->name() + " has no blueprint graph", this);
    return;
  }
  blueprintGraph->Initialize();
  for (auto* node : blueprintGraph->GetNodes<Core::BlueprintGraphLibrary::TransistorBehaviorNode>())
    transistors.push_back(node->Out);
  for (const auto& t : transistors) {
    // Empty node outputs stay in the transistors list but get no subscription.
    if (!t) continue;
    subscriptions_.emplace_back(t, t->OnComplete.Add([this] { Transistor_OnComplete(); }, this));
  }
}

void TransistorGroup_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  isStartedBehavior = true;
  // Running the graph at the start lets gates that were opened earlier count, since their
  // completions may have gone by unheard.
  RunGraph();
  TryCompleteInteraction();
}

void TransistorGroup_InteractionBehavior::Transistor_OnComplete() {
  // Completions outside a started step are ignored.
  if (!isStartedBehavior) return;
  RunGraph();
  TryCompleteInteraction();
}

void TransistorGroup_InteractionBehavior::TryCompleteInteraction() {
  if (isAllSuitable) CompleteInteraction();
}

void TransistorGroup_InteractionBehavior::DoCompleteInteraction() {
  isStartedBehavior = false;
  // With the flag cleared, an old verdict cannot complete the next start.
  isAllSuitable = false;
  InteractionBehaviorBase::DoCompleteInteraction();
}

void TransistorGroup_InteractionBehavior::RunGraph() {
  if (blueprintGraph) blueprintGraph->Run();
}

void TransistorGroup_InteractionBehavior::Unsubscribe() {
  for (auto& [t, id] : subscriptions_)
    if (t) t->OnComplete.Remove(id);
  subscriptions_.clear();
}

void TransistorGroup_InteractionBehavior::OnDestroy() { Unsubscribe(); }

}  // namespace Core::Interactable::InteractionBehavior
