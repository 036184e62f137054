#include "game/Core/Locations/C1_CoffeeHouse/C1_CoffeeMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Locations::C1_CoffeeHouse {

using namespace Engine::Tweening;

void C1_CoffeeMachine::SpawnOutput() {
  Engine::Ptr<C1_CoffeeMachine> self = this;
  auto finish = [self] {
    if (!self) return;
    if (self->smokeVfx) self->smokeVfx->Stop();
    self->TwoToOne_ProduceMachine::SpawnOutput();
  };
  // Tied to the machine's object: a machine destroyed while shaking makes nothing more.
  if (coffeeMachine) {
    DOShakeRotation(*coffeeMachine, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
        .SetLink(*gameObject())
        .OnComplete(finish);
  }
  if (smokeVfx) smokeVfx->Play();
  ::Audio::AudioExtensions::Play(coffeeMachineSounds, transform());
  // Without a body there is nothing to shake: the cup comes out at once.
  if (!coffeeMachine) finish();
}

}  // namespace Core::Locations::C1_CoffeeHouse
