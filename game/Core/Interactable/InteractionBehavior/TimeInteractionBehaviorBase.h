#pragma once
// The tick routine of the timed steps: work time is added in small passes, scaled by the
// interaction speed of the character doing the work, and the step completes on the first pass at
// which the time is used up. The sum is kept in single precision on purpose: authored times were
// tuned against it (3 s at speed 1 needs 31 additions and completes at 3.1 s).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class TimeInteractionBehaviorBase : public InteractionBehaviorBase {
 public:
  float interactionTime = 0.0f;
  // The character whose interaction speed scales the passes; none works at speed 1.
  Engine::Ptr<Core::Characters::IInteractableObject> interactionCharacter;
  float interactionTimePassed = 0.0f;
  float interactionTimeTick = 0.1f;
  float interactionAddValue = 0.1f;
  Engine::RoutineHandle interactionRoutine;
  // The fraction done after each pass; not clamped, so the last one can exceed 1.
  Engine::Event<float> OnProgressChanged;

  void StartInteraction() override;
  // Keeps the accumulated time: only completion sets it back to 0.
  void StopInteraction() override;

  virtual Engine::Routine InteractionRoutine();

 protected:
  float SpeedMultiplier() const;
};

}  // namespace Core::Interactable::InteractionBehavior
