/*
 * Passes Play and Stop on to one particle system, looked up among the children in Awake when none
 * is set.
 */
#include "game/Core/Effects/ParticleEffect.h"

#include "engine/core/GameObject.h"

namespace Core::Effects {

void ParticleEffect::Awake() {
  if (!particle) particle = GetComponentInChildren<Engine::ParticleSystem>(true);
}

void ParticleEffect::Play() {
  if (particle) particle->Play();
}

void ParticleEffect::Stop() {
  if (particle) particle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace Core::Effects
