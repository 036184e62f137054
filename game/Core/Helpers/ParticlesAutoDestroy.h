#pragma once
// Returns a pooled particle effect to its pool a fixed real-time delay after each time it is enabled.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"

namespace Core::Helpers {

class ParticlesAutoDestroy : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::ParticleSystem> particleSystem;
  float destroyDelay = 0.0f;
  Engine::Tweening::Tween destroyTween;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReturnToPool();
};

}  // namespace Core::Helpers
