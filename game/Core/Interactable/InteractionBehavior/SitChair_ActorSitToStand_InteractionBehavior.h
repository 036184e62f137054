#pragma once
// Stands the served customer up from a chair; after the sitting time (real time) its agent goes
// back on and the step completes.
#include "game/Core/Interactable/InteractionBehavior/SitChairStep.h"

namespace Core::Interactable::InteractionBehavior {

class SitChair_ActorSitToStand_InteractionBehavior : public SitChairStep {
 public:
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
