#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"

#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

namespace Core::Interactable::InteractionBehavior {

void TimeInteractionBehaviorBase::StartInteraction() {
  if (interactionProceed) return;
  interactionProceed = true;
  Engine::RoutineHandle handle = StartCoroutine(InteractionRoutine());
  // A first pass that completed may have let the owner start this step again, with a routine of
  // its own by now; the finished handle must not replace that one.
  if (handle.IsRunning()) interactionRoutine = handle;
}

void TimeInteractionBehaviorBase::StopInteraction() {
  if (!interactionProceed) return;
  StopCoroutine(interactionRoutine);
  interactionProceed = false;
}

float TimeInteractionBehaviorBase::SpeedMultiplier() const {
  auto* owner = dynamic_cast<Core::Characters::IStatsOwner*>(interactionCharacter.get());
  Core::Characters::IInteractionSpeedStatValue* stat = nullptr;
  if (owner && owner->TryGetStats(stat)) return stat->InteractionSpeedMultiplier();
  return 1.0f;
}

Engine::Routine TimeInteractionBehaviorBase::InteractionRoutine() {
  while (true) {
    if (interactionTimePassed >= interactionTime) {
      interactionTimePassed = 0.0f;
      CompleteInteraction();
      co_return;
    }
    interactionTimePassed += interactionAddValue * SpeedMultiplier();
    OnProgressChanged.Invoke(interactionTimePassed / interactionTime);
    co_await Engine::WaitForSeconds{interactionTimeTick};
  }
}

}  // namespace Core::Interactable::InteractionBehavior
