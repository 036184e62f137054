/*
 * Wobbles the car body with a looping scale tween while a route runs. The car's start event notes
 * the present scale and starts the tween; its stop event ends the tween and puts the noted scale
 * back.
 */
#include "game/Core/TrafficSystem/Cars/CarMoveShakeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

void CarMoveShakeEffect::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
  // OnDestroy unsubscribes through this copy, so it reaches the car subscribed to here even if the
  // public field changes later.
  subscribedCar = car;
  if (!subscribedCar) return;
  subscribedCar->OnStartMove.Add(this, &CarMoveShakeEffect::Car_OnStartMove);
  subscribedCar->OnStopMove.Add(this, &CarMoveShakeEffect::Car_OnStopMove);
}

void CarMoveShakeEffect::OnDestroy() {
  shakeTween.Kill();
  if (!subscribedCar) return;
  subscribedCar->OnStartMove.Remove(this, &CarMoveShakeEffect::Car_OnStartMove);
  subscribedCar->OnStopMove.Remove(this, &CarMoveShakeEffect::Car_OnStopMove);
}

void CarMoveShakeEffect::Car_OnStartMove(MoveDirection /*direction*/) {
  // A wobble left running by a route that never ended would fight the new one.
  shakeTween.Kill();
  defaultScale = transform()->localScale();
  // The preset's scale is added, not multiplied: from 1 with an offset of 0.1 the body swings
  // between 1 and 1.1.
  shakeTween = Engine::Tweening::DOScale(*transform(), defaultScale + shakeAnimPreset.scale, shakeAnimPreset.duration)
                   .SetEase(shakeAnimPreset.easing)
                   .SetLoops(-1, Engine::Tweening::LoopType::Yoyo)
                   .AddGuard(*this);
}

void CarMoveShakeEffect::Car_OnStopMove(MoveDirection /*direction*/) {
  // The tween has to end first, or its next update would overwrite the restored scale.
  shakeTween.Kill();
  transform()->SetLocalScale(defaultScale);
}

}  // namespace Core::TrafficSystem
