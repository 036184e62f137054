#pragma once
// Sits the served customer on its table; completes after the sitting time (game time).
#include "game/Core/Interactable/InteractionBehavior/LieTableStep.h"

namespace Core::Interactable::InteractionBehavior {

class LieTableActorStandToSit_InteractionBehavior
    : public LieTableStep<LieTableActorStandToSit_InteractionBehavior, &::Core::Interactable::LieTable::StandToSit, StepDelays::Clock::Game> {
 public:
  float sitAnimationTime = 1.1f;

  float Duration() const { return sitAnimationTime; }
};

}  // namespace Core::Interactable::InteractionBehavior
