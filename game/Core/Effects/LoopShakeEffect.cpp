/*
 * Loops a relative scale tween without end until Stop or another Play kills it; Stop also puts the
 * remembered scale back.
 */
#include "game/Core/Effects/LoopShakeEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Effects {

void LoopShakeEffect::Awake() {
  if (!objectToShake) objectToShake = transform();
  // With updateStartScale off, Play takes no new reading and this is the scale Stop restores.
  startScale = objectToShake->localScale();
}

void LoopShakeEffect::Play() {
  if (!objectToShake) return;
  isPlaying = true;
  if (updateStartScale) startScale = objectToShake->localScale();
  shakeTween.Kill(false);
  // With the default preset scale of 1 and Yoyo looping, an object at scale 1 swings between 1 and
  // 2.
  shakeTween = Engine::Tweening::DOScale(*objectToShake, shakeAnimPreset.scale, shakeAnimPreset.duration)
                   .SetRelative(true)
                   .SetEase(shakeAnimPreset.easing)
                   .SetLoops(-1, loopType)
                   .SetDelay(shakeAnimPreset.delay);
}

void LoopShakeEffect::Stop() {
  isPlaying = false;
  shakeTween.Kill(false);
  if (objectToShake) objectToShake->SetLocalScale(startScale);
}

}  // namespace Core::Effects
