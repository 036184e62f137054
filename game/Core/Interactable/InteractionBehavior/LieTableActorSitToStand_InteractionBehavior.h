#pragma once
// Stands the sitting customer up from its table; completes after its time (game time).
#include "game/Core/Interactable/InteractionBehavior/LieTableStep.h"

namespace Core::Interactable::InteractionBehavior {

class LieTableActorSitToStand_InteractionBehavior
    : public LieTableStep<LieTableActorSitToStand_InteractionBehavior, &::Core::Interactable::LieTable::SitToStand, StepDelays::Clock::Game> {
 public:
  float animationTime = 1.1f;

  float Duration() const { return animationTime; }
};

}  // namespace Core::Interactable::InteractionBehavior
