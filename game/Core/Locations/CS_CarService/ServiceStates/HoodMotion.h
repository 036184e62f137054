#pragma once
// What the two hood states share: the car's hood sound, then its hood motion, whose end exits the
// state. A car without an animator has no hood to wait for, so the state exits at once rather
// than hold the chain for good. The open and close states only say which way the hood goes.
#include "engine/core/Object.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarMotionState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"

namespace Core::CarService {

namespace HoodMotion {

inline void Move(CarServiceState& state, CarServiceState::Car* car, bool open) {
  if (auto* audio = car ? car->AudioPlayer() : nullptr) {
    if (open) audio->PlayOpenHoodSound();
    else audio->PlayCloseHoodSound();
  }
  auto* animator = car ? car->Animator() : nullptr;
  if (!animator) {
    state.ExitState(car);
    return;
  }
  Engine::Ptr<CarServiceState> self = &state;
  Engine::Ptr<CarServiceState::Car> served = car;
  auto done = [self, served] {
    if (self) self->ExitState(served.get());
  };
  if (open) animator->OpenHood(done);
  else animator->CloseHood(done);
}

}  // namespace HoodMotion

class CarHoodState : public CarSelfMovingState {
 public:
  void Setup(Car* /*car*/) override {}
  void EnterState(Car* car) override {
    onStateStart.Invoke(this, car);
    HoodMotion::Move(*this, car, opens_);
  }

 protected:
  explicit CarHoodState(bool opens) : opens_(opens) {}

 private:
  bool opens_;
};

}  // namespace Core::CarService
