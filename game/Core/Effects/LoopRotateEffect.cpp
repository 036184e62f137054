/*
 * Runs a relative, looping local rotation and remembers the angles at Play so that Stop can put
 * them back.
 */
#include "game/Core/Effects/LoopRotateEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Effects {

void LoopRotateEffect::Awake() {
  if (!objectToRotate) objectToRotate = transform();
  // Gives Stop a rotation to restore even when it runs before the first Play, as when the object
  // is disabled early.
  startRotation = objectToRotate->localEulerAngles();
}

void LoopRotateEffect::OnValidate() {
  if (endlessLoop) loopsCount = -1;
  else if (loopsCount < 0) loopsCount = 1;
}

void LoopRotateEffect::Play() {
  if (!objectToRotate) return;
  rotateTween.Kill(false);
  startRotation = objectToRotate->localEulerAngles();
  // The third argument is a duration, or a speed once SetSpeedBased is on: a 90 degree turn at the
  // default speed of 10 takes 9 seconds, against 1 second with the default rotationTime.
  rotateTween = Engine::Tweening::DOLocalRotate(*objectToRotate, rotationAngle,
                                                useSpeedInsteadTime ? rotationSpeed : rotationTime)
                    .SetRelative(true)
                    .SetSpeedBased(useSpeedInsteadTime)
                    .SetEase(rotationCurve)
                    .SetLoops(loopsCount, loopType);
}

void LoopRotateEffect::Stop() {
  rotateTween.Kill(false);
  if (objectToRotate) objectToRotate->SetLocalEulerAngles(startRotation);
}

}  // namespace Core::Effects
