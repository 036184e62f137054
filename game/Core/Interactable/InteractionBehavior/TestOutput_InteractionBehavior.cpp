/*
 * The base need handling runs first, then the line is logged and completion is left to StepDelays,
 * whose Real clock counts the delay.
 */
#include "game/Core/Interactable/InteractionBehavior/TestOutput_InteractionBehavior.h"

#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void TestOutput_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Engine::Log::Info(line, this);
  StepDelays::CompleteAfter(this, delay, StepDelays::Clock::Real);
}

}  // namespace Core::Interactable::InteractionBehavior
