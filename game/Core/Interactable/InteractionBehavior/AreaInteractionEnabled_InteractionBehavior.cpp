/*
 * Sets an area's interaction switch, optionally during Init and again after a delay once the step
 * runs.
 */
#include "game/Core/Interactable/InteractionBehavior/AreaInteractionEnabled_InteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void AreaInteractionEnabled_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (isSetOnInit && interactableArea) interactableArea->SetIsInteractionEnabled(IsInteractionEnabled);
}

void AreaInteractionEnabled_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // The call holds copies of the area and the value, so it does not depend on the step, and
  // changing IsInteractionEnabled during the delay has no effect on it.
  Engine::Ptr<Interactions::InteractableArea> area = interactableArea;
  const bool enabled = IsInteractionEnabled;
  Engine::Tweening::DOVirtual::DelayedCall(delay, [area, enabled] {
    if (area) area->SetIsInteractionEnabled(enabled);
  });
  // Does not wait for the switch: with a delay of 2 s the step completes after 0.01 s and the area
  // changes later.
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

}  // namespace Core::Interactable::InteractionBehavior
