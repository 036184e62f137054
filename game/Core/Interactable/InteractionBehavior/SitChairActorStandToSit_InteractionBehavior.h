#pragma once
// Seats the served customer on a chair, its agent off; completes after the sitting time (real
// time).
#include "game/Core/Interactable/InteractionBehavior/SitChairStep.h"

namespace Core::Interactable::InteractionBehavior {

class SitChairActorStandToSit_InteractionBehavior : public SitChairStep {
 public:
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
