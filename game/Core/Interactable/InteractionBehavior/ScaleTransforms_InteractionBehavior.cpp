/*
 * Writes fixed scales entry by entry, then leaves completion to a short timer. Scales are
 * replaced, not multiplied: a ScaleValue of 2 gives 2 after a second run, not 4.
 */
#include "game/Core/Interactable/InteractionBehavior/ScaleTransforms_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void ScaleTransforms_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  for (const auto& entry : scales) {
    // An entry without a target is skipped and the rest still apply.
    if (!entry.TargetObject) continue;
    if (!entry.IsScaleChildren) {
      entry.TargetObject->SetLocalScale(entry.ScaleValue);
      continue;
    }
    for (int i = 0; i < entry.TargetObject->childCount(); ++i) entry.TargetObject->GetChild(i)->SetLocalScale(entry.ScaleValue);
  }
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

}  // namespace Core::Interactable::InteractionBehavior
