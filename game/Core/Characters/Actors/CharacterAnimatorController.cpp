/*
 * Forwards play requests to the animator and switches root motion on for the length of the car
 * animations. Awake finds the animator and the events handler and subscribes to the four car
 * events; OnDestroy undoes that. Without an animator the requests are dropped silently, so callers
 * need no check of their own.
 */
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

#include "game/Core/Characters/Actors/AnimationEventsHandler.h"

namespace Core::Characters::Actors {

void CharacterAnimatorController::Awake() {
  if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
  if (!eventsHandler) eventsHandler = GetComponentInChildren<AnimationEventsHandler>(true);
  // Subscribed when created, so root motion is off before a customer's own end handler runs.
  if (eventsHandler && !subscribed) {
    subscribed = true;
    eventsHandler->OnEnterCarAnimationStart.Add(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationStart);
    eventsHandler->OnEnterCarAnimationEnd.Add(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationEnd);
    eventsHandler->OnExitCarAnimationStart.Add(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationStart);
    eventsHandler->OnExitCarAnimationEnd.Add(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationEnd);
  }
}

// A handler that is already gone took its subscriber lists with it, so there is nothing to remove.
void CharacterAnimatorController::OnDestroy() {
  if (!subscribed || !eventsHandler) return;
  eventsHandler->OnEnterCarAnimationStart.Remove(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationStart);
  eventsHandler->OnEnterCarAnimationEnd.Remove(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationEnd);
  eventsHandler->OnExitCarAnimationStart.Remove(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationStart);
  eventsHandler->OnExitCarAnimationEnd.Remove(this, &CharacterAnimatorController::EventsHandler_OnCarAnimationEnd);
}

// The float is damped using the frame time and moves toward the speed over repeated calls, so
// callers should keep calling each frame; the bool switches at once.
void CharacterAnimatorController::PlayMoveAnimation(float speed, bool isMoving) {
  if (!animator) return;
  animator->SetFloat(SpeedHash, speed, kSpeedDampTime, Engine::Time::deltaTime());
  animator->SetBool(IsMovingHash, isMoving);
}

void CharacterAnimatorController::PlayInCartMoveAnimation(float speed, bool isInCart) {
  if (!animator) return;
  animator->SetFloat(InCartSpeedHash, speed, kSpeedDampTime, Engine::Time::deltaTime());
  animator->SetBool(IsInCartHash, isInCart);
}

void CharacterAnimatorController::PlayAnimation(const std::string& stateName, int layer,
                                                const std::vector<SelectorParameters>& parameters,
                                                const CharacterAnimationTransition& transition) {
  // Parameters go in before the fade so that the state starts with its own values and not those of
  // the last one.
  ApplyParameters(parameters);
  if (!animator) return;
  // A TransitionDuration of 0.25 means a quarter of a second when fixed; otherwise, for a state 2
  // seconds long, it means half a second.
  if (transition.IsFixed) {
    animator->CrossFadeInFixedTime(stateName, transition.TransitionDuration, layer, transition.TimeOffset);
  } else {
    animator->CrossFade(stateName, transition.TransitionDuration, layer, transition.TimeOffset);
  }
}

void CharacterAnimatorController::ApplyParameters(const std::vector<SelectorParameters>& parameters) {
  if (!animator) return;
  // Order matters when a parameter is listed twice: the later entry wins.
  for (const auto& parameter : parameters) parameter.ApplyParameter(*animator);
}

void CharacterAnimatorController::SetRootMotion(bool enabled) {
  if (animator) animator->applyRootMotion = enabled;
}

void CharacterAnimatorController::Fire(int id) {
  if (animator) animator->SetTrigger(id);
}

void CharacterAnimatorController::SetFlag(int id, bool value) {
  if (animator) animator->SetBool(id, value);
}

}  // namespace Core::Characters::Actors
