#include "game/Core/Locations/CS_CarService/ServiceStates/CarLiftState.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::CarService {

void CarLiftState::Setup(Car* car) {
  if (movableTargetType != MovableTarget::Other && car) movableTarget = car->transform();
}

void CarLiftState::EnterState(Car* car) {
  onStateStart.Invoke(this, car);
  // A previous motion still running stops where it stands; the new one starts from there.
  moveTween.Kill();
  if (!movableTarget) return;
  Engine::Ptr<CarLiftState> self = this;
  Engine::Ptr<Car> served = car;
  moveTween = Engine::Tweening::DOLocalMove(*movableTarget, moveAnimPreset.position, moveAnimPreset.duration)
                  .SetEase(moveAnimPreset.easing)
                  .OnComplete([self, served] {
                    if (self) self->ExitState(served.get());
                  })
                  .SetLink(*this);
}

void CarLiftState::ExitState(Car* car) { CompleteAfter(*this, completeDelay, car); }

void CarLiftState::OnDisable() { moveTween.Kill(); }

}  // namespace Core::CarService
