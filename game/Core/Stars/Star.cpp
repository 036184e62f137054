/*
 * Hands a star that has reached its point to the HUD listeners, then lights its glow, and stops
 * its tweens and coroutines when it is disabled.
 */
#include "game/Core/Stars/Star.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace Core::Stars {

void Star::MoveToUI() {
  Engine::Ptr<Star> self(this);
  ::Infrastructure::GameStates::UIEventsProvider::InvokeOnStarMovedToUI(this);
  // A listener may already have despawned the star.
  if (!self || !glowVfxPrefab) return;
  auto glow = Engine::Pool::Spawn(glowVfxPrefab, transform()->position(), Engine::Quat::identity, transform());
  if (auto particles = glow ? glow->GetComponent<Engine::ParticleSystem>() : Engine::Ptr<Engine::ParticleSystem>())
    particles->Play();
}

void Star::Despawn() { Engine::Object::Destroy(gameObject()); }

void Star::OnDisable() {
  // The grow, turn and move tweens that StarsSpawner starts act on this transform, so they must
  // not run on after the star is disabled.
  Engine::Tweening::DOTween::Kill(transform());
  StopAllCoroutines();
}

}  // namespace Core::Stars
