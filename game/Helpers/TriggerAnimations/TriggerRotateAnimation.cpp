#include "game/Helpers/TriggerAnimations/TriggerRotateAnimation.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/Helpers/LoopAnimations/AnimationStart.h"
#include "game/Helpers/TriggerAnimations/TriggeredTween.h"

Engine::Transform* TriggerRotateAnimation::Target() const { return AnimationStart::TargetOrSelf(targetTransform, *this); }

void TriggerRotateAnimation::SaveDefaultRotation() { defaultRotation = Target()->localEulerAngles(); }

void TriggerRotateAnimation::RotateToTargetValue() {
  RotateTo(targetRotation, rotateToTargetTime, rotateToTargetDelay, rotateToTargetCurve, onTargetRotateStart,
           onTargetRotateComplete);
}

void TriggerRotateAnimation::RotateToDefaultValue() {
  RotateTo(defaultRotation, rotateToDefaultTime, rotateToDefaultDelay, rotateToDefaultCurve, onDefaultRotateStart,
           onDefaultRotateComplete);
}

void TriggerRotateAnimation::RotateTo(const Engine::Vector3& euler, float time, float delay,
                                      const Engine::AnimationCurve& curve, Engine::Event<>& onStart,
                                      Engine::Event<>& onComplete) {
  rotateTween.Kill(false);
  rotateTween = TriggeredTween::Start(Engine::Tweening::DOLocalRotateQuaternion(*Target(), Engine::Euler(euler), time),
                                      *this, delay, curve, useUnscaledTime, onStart, onComplete);
}
