#pragma once
// The coffee house's bakery: a two-input machine whose body shakes in a puff of smoke before each
// product comes out.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/TwoToOne_ProduceMachine.h"

// The two-input base is kept for the machines that still use it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Locations::C1_CoffeeHouse {

class C1_BakeryMachine : public Core::Interactable::TwoToOne_ProduceMachine {
 public:
  static constexpr float kShakeTime = 3.0f;
  static constexpr float kShakePositionStrength = 0.1f;
  static constexpr float kShakeScaleStrength = 0.05f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.0f;

  // The body that shakes.
  Engine::Ptr<Engine::Transform> bakeryMachine;
  Engine::Ptr<Engine::ParticleSystem> smokeVfx;

  // The product comes out when the position shake ends.
  void SpawnOutput() override;
};

}  // namespace Core::Locations::C1_CoffeeHouse

#pragma GCC diagnostic pop
