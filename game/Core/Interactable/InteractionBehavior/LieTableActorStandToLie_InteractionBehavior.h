#pragma once
// Lies the served customer down on its table; completes after the lying time (real time).
#include "game/Core/Interactable/InteractionBehavior/LieTableStep.h"

namespace Core::Interactable::InteractionBehavior {

class LieTableActorStandToLie_InteractionBehavior
    : public LieTableStep<LieTableActorStandToLie_InteractionBehavior, &::Core::Interactable::LieTable::StandToLie, StepDelays::Clock::Real> {
 public:
  float lieAnimationTime = 1.1f;

  float Duration() const { return lieAnimationTime; }
};

}  // namespace Core::Interactable::InteractionBehavior
