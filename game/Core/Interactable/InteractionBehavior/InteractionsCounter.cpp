/*
 * Keeps a count, compares it with a condition and, when that holds, works through a list of steps
 * by events. A count change or an explicit check enters RunSequence, which starts one step and
 * returns; that step's completion event reaches Current_OnCompleteInteraction, which enters
 * RunSequence again for the next. currentInteraction marks a pass under way, and
 * currentInteractionIndex is the entry to look at next, back at 0 once the list is through.
 */
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"

namespace Core::Interactable::InteractionBehavior {

void InteractionsCounter::Awake() {
  for (const auto& step : sequence)
    if (step) step->Init();
}

void InteractionsCounter::AddInteraction(int count) {
  currentCount += count;
  if (IsEqual()) RunSequence();
}

void InteractionsCounter::SetCount(int count, bool isCheckSequence) {
  currentCount = count;
  if (isCheckSequence && IsEqual()) RunSequence();
}

void InteractionsCounter::SetCondition(Operations operation, int count) {
  equalOperator = operation;
  conditionCount = count;
}

void InteractionsCounter::CheckConditionIsTrue() {
  if (IsEqual()) RunSequence();
}

bool InteractionsCounter::IsEqual() const {
  switch (equalOperator) {
    case Operations::More: return currentCount > conditionCount;
    case Operations::MoreEqual: return currentCount >= conditionCount;
    case Operations::Equal: return currentCount == conditionCount;
    case Operations::Less: return currentCount < conditionCount;
    case Operations::LessEqual: return currentCount <= conditionCount;
  }
  return false;
}

void InteractionsCounter::RunSequence() {
  // A pass under way goes on; the count change stands.
  if (currentInteraction) return;
  while (currentInteractionIndex < static_cast<int>(sequence.size())) {
    Engine::Ptr<InteractionBehaviorBase> step = sequence[static_cast<size_t>(currentInteractionIndex)];
    // Index, current step and subscription are all set before the start, as a step may complete
    // inside DoNeedInteraction and come back here for the next entry.
    ++currentInteractionIndex;
    if (!step) continue;  // an empty entry of the authored list has nothing to do
    currentInteraction = step;
    step->OnCompleteInteraction.Add(this, &InteractionsCounter::Current_OnCompleteInteraction);
    step->DoNeedInteraction();
    return;
  }
  currentInteractionIndex = 0;
}

void InteractionsCounter::Current_OnCompleteInteraction(InteractionBehaviorBase* step) {
  if (step) step->OnCompleteInteraction.Remove(this, &InteractionsCounter::Current_OnCompleteInteraction);
  // A report from a step other than the current one moves nothing on.
  if (step != currentInteraction.get()) return;
  step->DoCompleteInteraction();
  // Cleared first, because RunSequence returns at once while a current step is set.
  currentInteraction = nullptr;
  RunSequence();
}

void InteractionsCounter::OnDestroy() {
  if (currentInteraction)
    currentInteraction->OnCompleteInteraction.Remove(this, &InteractionsCounter::Current_OnCompleteInteraction);
}

}  // namespace Core::Interactable::InteractionBehavior
