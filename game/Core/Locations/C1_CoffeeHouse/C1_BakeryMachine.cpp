#include "game/Core/Locations/C1_CoffeeHouse/C1_BakeryMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Locations::C1_CoffeeHouse {

using namespace Engine::Tweening;

void C1_BakeryMachine::SpawnOutput() {
  if (smokeVfx) smokeVfx->Play();
  Engine::Ptr<C1_BakeryMachine> self = this;
  auto finish = [self] {
    if (!self) return;
    if (self->smokeVfx) self->smokeVfx->Stop();
    self->TwoToOne_ProduceMachine::SpawnOutput();
  };
  // Without a body there is nothing to shake: the product comes out at once.
  if (!bakeryMachine) {
    finish();
    return;
  }
  // Tied to the machine's object: a machine destroyed while shaking makes nothing more.
  DOShakePosition(*bakeryMachine, kShakeTime, kShakePositionStrength, kShakeVibrato, kShakeRandomness, false, true)
      .SetLink(*gameObject())
      .OnComplete(finish);
  DOShakeScale(*bakeryMachine, kShakeTime, kShakeScaleStrength, kShakeVibrato, kShakeRandomness, true)
      .SetLink(*gameObject());
}

}  // namespace Core::Locations::C1_CoffeeHouse
