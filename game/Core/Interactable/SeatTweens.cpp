/*
 * Starts the tweens and animations for a customer taking or leaving a seat, and slides the chair
 * under him. The functions keep no state: each target is worked out at the call, and the tween
 * then runs on by itself for the given time. Only UpgradeBounce hands its caller a handle to what
 * it started.
 */
#include "game/Core/Interactable/SeatTweens.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"

namespace Core::Interactable::SeatTweens {

using namespace Engine::Tweening;

void MovePosition(Actor& actor, const Engine::Vector3& position, float time, Ease ease) {
  DOMove(*actor.transform(), position, time).SetEase(ease);
}

void MoveRotation(Actor& actor, const Engine::Quaternion& rotation, float time, Ease ease) {
  DORotateQuaternion(*actor.transform(), rotation, time).SetEase(ease);
}

void PlayStandToSit(Actor& actor) {
  if (actor.animator) actor.animator->PlayStandToSitAnimation();
}

void PlaySitToStand(Actor& actor) {
  if (actor.animator) actor.animator->PlaySitToStandAnimation();
}

void HideFakeShadow(Actor& actor) {
  if (actor.characterVisual) actor.characterVisual->HideFakeShadow();
}

void ShowFakeShadow(Actor& actor) {
  if (actor.characterVisual) actor.characterVisual->ShowFakeShadow();
}

void ChairToSeat(Engine::Transform& chair, const Engine::Vector3& seatPosition, float time,
                 const Engine::Vector3& scaleOffset, const Engine::AnimationCurve& moveCurve,
                 const Engine::AnimationCurve& scaleCurve) {
  DOMove(chair, seatPosition, time).SetEase(moveCurve);
  // The target is absolute, worked out from the scale at the call: 1.0 with an offset of 0.2 aims
  // at 1.2.
  DOScale(chair, chair.localScale() + scaleOffset, time).SetEase(scaleCurve);
}

void ChairBack(Engine::Transform& chair, const Engine::Vector3& startPosition, float time,
               const Engine::Vector3& scaleOffset, const Engine::Vector3& localEuler,
               const Engine::AnimationCurve& moveCurve, const Engine::AnimationCurve& scaleCurve,
               const Engine::AnimationCurve& rotateCurve) {
  DOMove(chair, startPosition, time).SetEase(moveCurve);
  // Counts from the scale the chair has now, so one left at 1.2 aims at 1.4; a curve that ends at
  // 0 instead of 1 finishes back at 1.2.
  DOScale(chair, chair.localScale() + scaleOffset, time).SetEase(scaleCurve);
  DOLocalRotate(chair, localEuler, time).SetEase(rotateCurve);
}

Sequence UpgradeBounce(Engine::Transform& body, const Engine::Vector3& moveOffset, float moveTime,
                       const Engine::AnimationCurve& moveCurve, const Engine::Vector3& scaleOffset, float scaleTime,
                       const Engine::AnimationCurve& scaleCurve) {
  Sequence bounce = DOTween::Sequence();
  // Both targets are fixed before anything moves, and Join runs the two tweens side by side. A
  // call during an earlier bounce counts from the part-moved pose.
  bounce.Join(DOLocalMove(body, body.localPosition() + moveOffset, moveTime).SetEase(moveCurve))
      .Join(DOScale(body, body.localScale() + scaleOffset, scaleTime).SetEase(scaleCurve));
  bounce.Play();
  return bounce;
}

}  // namespace Core::Interactable::SeatTweens
