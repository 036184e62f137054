#pragma once
// Lays the sitting customer down on its table; completes after its time (game time).
#include "game/Core/Interactable/InteractionBehavior/LieTableStep.h"

namespace Core::Interactable::InteractionBehavior {

class LieTableActorSitToLie_InteractionBehavior
    : public LieTableStep<LieTableActorSitToLie_InteractionBehavior, &::Core::Interactable::LieTable::SitToLie, StepDelays::Clock::Game> {
 public:
  float sitAnimationTime = 2.1f;

  float Duration() const { return sitAnimationTime; }
};

}  // namespace Core::Interactable::InteractionBehavior
