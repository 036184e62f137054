#pragma once
// What the states that move something and complete on their own share (hood, lift, rotate): their
// own two events, the delay from the end of the motion to the completion, and that completion.
// No worker takes part, so none is recorded. The lift and rotate states also share their target
// (the served car or an authored object) and the life of their motion; each keeps its own preset
// and tween and says only how its motion is made.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::CarService {

class CarSelfMovingState : public CarServiceState {
 public:
  StateEvent onStateStart;
  StateEvent onStateComplete;
  // Game seconds from the end of the motion to OnStateComplete.
  float completeDelay = 1.0f;

  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void ExitState(Car* car) override { CompleteAfter(*this, completeDelay, car); }
};

// `Self` gives the tween it keeps (`MotionTween()`) and starts its motion on a target
// (`StartMotion(target)`); being a template, each member has its own `MovableTarget`.
template <class Self>
class CarTargetMotionState : public CarSelfMovingState {
 public:
  enum class MovableTarget : int32_t { Car = 0, Other = 1 };

  MovableTarget movableTargetType = MovableTarget::Car;
  // Authored for Other; for Car, the served car's transform from Setup on.
  Engine::Ptr<Engine::Transform> movableTarget;

  bool OtherMovableTarget() const { return movableTargetType == MovableTarget::Other; }

  void Setup(Car* car) override {
    if (movableTargetType != MovableTarget::Other && car) movableTarget = car->transform();
  }

  void EnterState(Car* car) override {
    onStateStart.Invoke(this, car);
    // A previous motion still running stops where it stands; the new one starts from there.
    Engine::Tweening::Tween& tween = Member().MotionTween();
    tween.Kill();
    if (!movableTarget) return;
    Engine::Ptr<CarServiceState> self = this;
    Engine::Ptr<Car> served = car;
    tween = Member()
                .StartMotion(*movableTarget)
                .OnComplete([self, served] {
                  if (self) self->ExitState(served.get());
                })
                .SetLink(*this);
  }

 protected:
  void OnDisable() override { Member().MotionTween().Kill(); }

 private:
  Self& Member() { return static_cast<Self&>(*this); }
};

}  // namespace Core::CarService
