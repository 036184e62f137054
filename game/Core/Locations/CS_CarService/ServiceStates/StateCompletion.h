#pragma once
// The completion that the self-running states share: the state's OnStateComplete a delay after
// its exit, on game time, dropped when the state is destroyed first.
#include "engine/tween/DOTween.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::CarService {

inline Engine::Tweening::Tween CompleteAfter(CarServiceState& state, float delay, CarServiceState::Car* car) {
  Engine::Ptr<CarServiceState> self = &state;
  Engine::Ptr<CarServiceState::Car> served = car;
  return Engine::Tweening::DOVirtual::DelayedCall(delay, [self, served] {
           if (self) self->OnStateComplete().Invoke(self.get(), served.get());
         })
      .SetLink(state);
}

}  // namespace Core::CarService
