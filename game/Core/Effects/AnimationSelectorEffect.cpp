/*
 * Plays an enter animation and, when isExit is set, schedules the exit animation with a delayed
 * call; replaying or destroying the effect kills that timer.
 */
#include "game/Core/Effects/AnimationSelectorEffect.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::Effects {

void AnimationSelectorEffect::Play() {
  animationTimer.Kill(false);
  PlaySelector(EnterAnimation);
  if (!isExit) return;
  // The callback runs later, so it holds a Ptr and checks it instead of relying on this still
  // being alive.
  Engine::Ptr<AnimationSelectorEffect> self(this);
  animationTimer = Engine::Tweening::DOVirtual::DelayedCall(animationTime, [self] {
    if (self) self->PlaySelector(self->ExitAnimation);
  });
}

void AnimationSelectorEffect::PlaySelector(const ::Core::Characters::Actors::AnimationSelector& selector) {
  if (!characterAnimator) return;
  characterAnimator->PlayAnimation(selector.StateName, selector.AnimatorLayer, selector.Parameters, transitionSettings);
}

}  // namespace Core::Effects
