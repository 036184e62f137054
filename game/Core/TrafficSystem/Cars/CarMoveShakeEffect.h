#pragma once
// The body's gentle wobble while the car drives: the scale breathes back and forth from the scale
// it had when the route began, and is put back exactly when the route ends.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/TrafficSystem/Cars/MoveDirection.h"

namespace Core::TrafficSystem {

class Car;

class CarMoveShakeEffect : public Engine::Behaviour {
 public:
  Engine::Ptr<Car> car;
  // Its scale is an offset added to the present scale; the duration and the ease are used too.
  DoScalePreset<Engine::Tweening::Ease> shakeAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  Engine::Tweening::Tween shakeTween;
  Engine::Vector3 defaultScale{1.0f};

  void Awake() override;
  void OnDestroy() override;

 private:
  void Car_OnStartMove(MoveDirection direction);
  void Car_OnStopMove(MoveDirection direction);

  Engine::Ptr<Car> subscribedCar;
};

}  // namespace Core::TrafficSystem
