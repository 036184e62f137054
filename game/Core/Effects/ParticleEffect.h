#pragma once
// A particle burst: plays its system, and on stop lets the emitted particles live out.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Effects/EffectBase.h"

namespace Core::Effects {

class ParticleEffect : public EffectBase {
 public:
  // The first system below the effect when unset.
  Engine::Ptr<Engine::ParticleSystem> particle;

  void Play() override;
  void Stop() override;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }
};

}  // namespace Core::Effects
