#include "game/Core/Locations/CS_CarService/ServiceStates/CarRotateState.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::CarService {

void CarRotateState::Setup(Car* car) {
  if (movableTargetType != MovableTarget::Other && car) movableTarget = car->transform();
}

void CarRotateState::EnterState(Car* car) {
  onStateStart.Invoke(this, car);
  // A previous motion still running stops where it stands; the new one starts from there.
  rotateTween.Kill();
  if (!movableTarget) return;
  Engine::Ptr<CarRotateState> self = this;
  Engine::Ptr<Car> served = car;
  rotateTween = Engine::Tweening::DOLocalRotate(*movableTarget, rotateAnimPreset.rotation, rotateAnimPreset.duration)
                    .SetEase(rotateAnimPreset.easing)
                    .OnComplete([self, served] {
                      if (self) self->ExitState(served.get());
                    })
                    .SetLink(*this);
}

void CarRotateState::ExitState(Car* car) { CompleteAfter(*this, completeDelay, car); }

void CarRotateState::OnDisable() { rotateTween.Kill(); }

}  // namespace Core::CarService
