/*
 * Looks for an animator in Awake if none was assigned and sets its trigger on each Play; without
 * one, Play does nothing.
 */
#include "game/Core/Effects/AnimatorAnimationEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Core::Effects {

void AnimatorAnimationEffect::Awake() {
  if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
}

void AnimatorAnimationEffect::Play() {
  if (animator) animator->SetTrigger(animationTrigger);
}

}  // namespace Core::Effects
