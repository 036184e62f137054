#pragma once
// The coffee house's coffee machine: a two-input machine whose body rattles, steams and sounds
// before each cup comes out.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactable/TwoToOne_ProduceMachine.h"

// The two-input base is kept for the machines that still use it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Locations::C1_CoffeeHouse {

class C1_CoffeeMachine : public Core::Interactable::TwoToOne_ProduceMachine {
 public:
  static constexpr float kShakeTime = 2.0f;
  static constexpr float kShakeStrength = 10.0f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.0f;

  // The body that shakes.
  Engine::Ptr<Engine::Transform> coffeeMachine;
  Engine::Ptr<Engine::ParticleSystem> smokeVfx;
  // One of them plays at each cup; none when empty.
  std::vector<::Audio::AudioKey> coffeeMachineSounds;

  // The cup comes out when the shake ends.
  void SpawnOutput() override;
};

}  // namespace Core::Locations::C1_CoffeeHouse

#pragma GCC diagnostic pop
