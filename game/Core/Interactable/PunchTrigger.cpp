/*
 * Starts two tweens on the target when the player touches it, and uses isInteractionEnabled as the
 * lock between bumps.
 */
#include "game/Core/Interactable/PunchTrigger.h"

#include "engine/tween/TransformTweens.h"

namespace Core::Interactions {

void PunchTrigger::Interact(Core::Characters::IInteractableObject* character) {
  if (!character || character->Type() != Core::Characters::CharacterType::Player || !isInteractionEnabled) return;
  // Checked before the lock is set; with no tween to release it, the lock would stay on.
  if (!target) return;
  isInteractionEnabled = false;
  // Completing the old effects puts the object back to its rest pose before the new ones start.
  Engine::Tweening::Tween oldPunch = punchTween, oldRotation = rotationTween;
  punchTween = {};
  rotationTween = {};
  oldPunch.Kill(true);
  oldRotation.Kill(true);
  Engine::Ptr<PunchTrigger> self(this);
  // Shared by both tweens. They have the same length, so the later call normally just sets the
  // flag again.
  auto ready = [self] {
    if (self) self->isInteractionEnabled = true;
  };
  punchTween = Engine::Tweening::DOPunchScale(*target, punchScale, punchTime, punchScaleVibrato, 1.0f)
                   .SetEase(punchCurve)
                   .OnComplete(ready);
  rotationTween = Engine::Tweening::DOShakeRotation(*target, punchTime, punchRotation, punchRotationVibrato, 90.0f, true)
                      .SetEase(punchCurve)
                      .OnComplete(ready);
}

void PunchTrigger::OnDestroy() {
  // False stops the tweens where they are, without running their end actions during destruction.
  punchTween.Kill(false);
  rotationTween.Kill(false);
}

}  // namespace Core::Interactions
