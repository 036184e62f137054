#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "game/Core/Helpers/ParticlesAutoDestroy.h"

namespace Core::Helpers {

void ParticlesAutoDestroy::Awake() {
  // Authored data normally carries it; a template built without it still finds its own.
  if (!particleSystem) particleSystem = GetComponent<Engine::ParticleSystem>();
}

void ParticlesAutoDestroy::OnEnable() {
  // A return left over from an earlier use must not cut this one short.
  destroyTween.Kill();
  Engine::Ptr<ParticlesAutoDestroy> self(this);
  destroyTween = Engine::Tweening::DOVirtual::DelayedCall(
      destroyDelay,
      [self] {
        if (self) self->ReturnToPool();
      },
      true);
}

void ParticlesAutoDestroy::OnDestroy() {
  // The pending return runs at once, so the effect is cleared and its pool slot released.
  if (destroyTween.IsActive()) destroyTween.Complete();
}

void ParticlesAutoDestroy::ReturnToPool() {
  if (particleSystem) particleSystem->Clear(true);
  Engine::Pool::Despawn(gameObject());
}

}  // namespace Core::Helpers
