/*
 * Builds a looping sequence from a relative scale tween and a pause; Stop kills it and restores
 * the start scale.
 */
#include "game/Core/Effects/HitsEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Effects {

void HitsEffect::Awake() {
  if (objectToHit) startScale = objectToHit->localScale();
}

void HitsEffect::Play() {
  if (!objectToHit) return;
  isPlaying = true;
  if (isUpdateStartScale) startScale = objectToHit->localScale();
  shakeAnimation.Kill(false);
  shakeAnimation = Engine::Tweening::DOTween::Sequence();
  // The scale is relative: with the default strength of 0.1 an object at scale 1 goes to 1.1 in
  // the first hit.
  shakeAnimation.Append(Engine::Tweening::DOScale(*objectToHit, strength, duration).SetRelative(true).SetEase(easing.ToEase()))
      .AppendInterval(interval)
      .SetDelay(startDelay)
      .SetLoops(loopCount, loopType);
  shakeAnimation.Play();
}

void HitsEffect::Stop() {
  isPlaying = false;
  // Killing without completing leaves the scale wherever the hit had got to, hence the reset that
  // follows.
  shakeAnimation.Kill(false);
  if (objectToHit) objectToHit->SetLocalScale(startScale);
}

}  // namespace Core::Effects
