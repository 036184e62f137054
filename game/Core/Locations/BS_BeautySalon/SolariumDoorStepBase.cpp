#include "game/Core/Locations/BS_BeautySalon/SolariumDoorStepBase.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"

namespace Core::Interactable::InteractionBehavior {

void SolariumDoorStepBase::OnValidate() {
  if (!solarium) solarium = GetComponentInParent<BS_Solarium>();
}

void SolariumDoorStepBase::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (solarium) TurnDoor(*solarium);
  Engine::Ptr<SolariumDoorStepBase> self = this;
  // Tied to the step: a step destroyed meanwhile completes nothing.
  completeCall_ = Engine::Tweening::DOVirtual::DelayedCall(kCompleteDelay, [self] {
                    if (self && !self->IsComplete()) self->CompleteInteraction();
                  }, CompletesOnRealTime()).SetLink(*this);
}

}  // namespace Core::Interactable::InteractionBehavior
