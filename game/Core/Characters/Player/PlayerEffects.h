#pragma once
// The hero's particle effects: the smoke trail behind it and the burst of a skin change.
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

namespace Core::Characters::Player {

class PlayerEffects : public Engine::Behaviour {
 public:
  // Switched on and off by activating its object.
  Engine::Ptr<Engine::GameObject> smokeTrail;
  Engine::Ptr<Engine::ParticleSystem> changeSkin;

  void PlaySmokeTrail() {
    if (smokeTrail) smokeTrail->SetActive(true);
  }
  void StopSmokeTrail() {
    if (smokeTrail) smokeTrail->SetActive(false);
  }
  void PlayChangeSkin() {
    if (changeSkin) changeSkin->Play();
  }
};

}  // namespace Core::Characters::Player
