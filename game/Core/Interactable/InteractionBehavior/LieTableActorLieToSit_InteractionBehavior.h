#pragma once
// Sits the lying customer up on its table; completes after the sitting time (game time).
#include "game/Core/Interactable/InteractionBehavior/LieTableStep.h"

namespace Core::Interactable::InteractionBehavior {

class LieTableActorLieToSit_InteractionBehavior
    : public LieTableStep<LieTableActorLieToSit_InteractionBehavior, &::Core::Interactable::LieTable::LieToSit, StepDelays::Clock::Game> {
 public:
  float sitAnimationTime = 1.1f;

  float Duration() const { return sitAnimationTime; }
};

}  // namespace Core::Interactable::InteractionBehavior
