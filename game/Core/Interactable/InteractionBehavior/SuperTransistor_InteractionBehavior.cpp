/*
 * Completes once all the listed transistors are active. The state is checked at the start and
 * again at each transistor's OnComplete, and a positive check schedules completion after 0.01 s of
 * game time. The flag isStartedBehavior makes events outside a running step count for nothing.
 */
#include "game/Core/Interactable/InteractionBehavior/SuperTransistor_InteractionBehavior.h"

#include <algorithm>

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void SuperTransistor_InteractionBehavior::Awake() {
  for (const auto& t : transistors)
    if (t) subscriptions_.emplace_back(t, t->OnComplete.Add([this] { Transistor_OnComplete(); }, this));
}

void SuperTransistor_InteractionBehavior::OnDestroy() {
  // The subscribed lambdas hold a plain this, so they must be removed before the step goes.
  for (auto& [t, id] : subscriptions_)
    if (t) t->OnComplete.Remove(id);
  subscriptions_.clear();
  for (auto& pending : pendingCompletes_) StepDelays::Cancel(pending);
  pendingCompletes_.clear();
}

// An empty list counts as all active, so such a step completes right after its start. A null entry
// counts as inactive and keeps the check false.
bool SuperTransistor_InteractionBehavior::AllActive() const {
  return std::all_of(transistors.begin(), transistors.end(), [](const auto& t) { return t && t->IsActive(); });
}

void SuperTransistor_InteractionBehavior::DoNeedInteraction() {
  isStartedBehavior = true;
  // Needed when the transistors finished before the start, as no further event may come.
  if (AllActive()) pendingCompletes_.push_back(StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game));
  InteractionBehaviorBase::DoNeedInteraction();
}

// With three transistors and two already active, the third one's event is the one that schedules
// completion.
void SuperTransistor_InteractionBehavior::Transistor_OnComplete() {
  if (!isStartedBehavior || !AllActive()) return;
  pendingCompletes_.push_back(StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game));
}

void SuperTransistor_InteractionBehavior::DoCompleteInteraction() {
  isStartedBehavior = false;
  // Finished calls need no cancelling; keep only those still waiting.
  std::erase_if(pendingCompletes_, [](Engine::Tweening::Tween& t) { return !t.IsActive(); });
}

}  // namespace Core::Interactable::InteractionBehavior
