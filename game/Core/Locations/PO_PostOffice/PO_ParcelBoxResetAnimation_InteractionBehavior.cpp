/*
 * Grows the box from its present scale and completes the step from the tween's callback. Without a
 * box it completes at once, so the step does not wait for a tween that never starts.
 */
#include "game/Core/Locations/PO_PostOffice/PO_ParcelBoxResetAnimation_InteractionBehavior.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::Locations::PO_PostOffice {

namespace Tw = Engine::Tweening;

void PO_ParcelBoxResetAnimation_InteractionBehavior::DoNeedInteraction() {
  ::Audio::AudioExtensions::Play(resetSounds, box.get());
  if (!box) {
    CompleteInteraction();
    return;
  }
  Engine::Ptr<PO_ParcelBoxResetAnimation_InteractionBehavior> self = this;
  Tw::DOScale(*box, Engine::Vector3(1.0f), kGrowTime).SetEase(Tw::Ease::OutBack).OnComplete([self] {
    // The behavior may be gone by the time the tween ends.
    if (self) self->CompleteInteraction();
  });
}

}  // namespace Core::Locations::PO_PostOffice
