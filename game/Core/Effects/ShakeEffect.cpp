#include "game/Core/Effects/ShakeEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Effects {

void ShakeEffect::Awake() {
  if (!objectToShake) objectToShake = transform();
  startScale = objectToShake->localScale();
}

void ShakeEffect::Play() {
  if (!objectToShake) return;
  startScale = objectToShake->localScale();
  // Only the punch itself is authored here: the preset's elasticity, delay and time-out are not used.
  shakeTween = Engine::Tweening::DOPunchScale(*objectToShake, shakePreset.strength, shakePreset.duration,
                                              shakePreset.vibrato, 1.0f)
                   .SetEase(shakePreset.easing);
}

void ShakeEffect::Stop() {
  shakeTween.Kill(false);
  if (objectToShake) objectToShake->SetLocalScale(startScale);
}

}  // namespace Core::Effects
