#include "game/Core/Beautify/BirdButifyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/Extensions/Extensions.h"

namespace Mechanics::Butify {

namespace {
constexpr float kCrossFadeTime = 0.1f;
constexpr float kWatchDelay = 0.1f;
constexpr float kPointProbeRadius = 0.01f;
constexpr float kLookAhead = 0.01f;

Engine::Routine ReturnParticleLater(Engine::Ptr<Engine::ParticleSystem> particle, float delay) {
  co_await Engine::WaitForSeconds{delay};
  if (particle) Engine::Pool::Despawn(particle->gameObject());
}
}  // namespace

void BirdButifyController::Init() {
  isFlying = false;
  agressor.reset();
  StopAllCoroutines();
  StartCoroutine(IdleRoutine());
  if (visibleCheckRenderer && !randomMeshList.empty())
    visibleCheckRenderer->SetSharedMesh(::Extensions::GetRandom(randomMeshList, Engine::Random::presentation()));
}

Engine::Routine BirdButifyController::IdleRoutine() {
  while (true) {
    if (animator && !randomIdleAnimationNames.empty()) {
      animator->CrossFadeInFixedTime(::Extensions::GetRandom(randomIdleAnimationNames, Engine::Random::presentation()),
                                     kCrossFadeTime);
    }
    co_await Engine::WaitForSeconds{Engine::Random::presentation().Range(1.0f, 5.0f)};
  }
}

void BirdButifyController::Run(Engine::Transform* aggressor) {
  if (isFlying) return;
  StopAllCoroutines();
  agressor = aggressor;
  isFlying = true;
  BuildPath();
  StartCoroutine(DespawnWatchRoutine());
  if (animator && !flyAnimationName.empty()) animator->CrossFadeInFixedTime(flyAnimationName, kCrossFadeTime);
  PlayRunParticle();
  const float speed = ::Extensions::GetRandom(moveSpeed, Engine::Random::presentation());
  flightTween = Engine::Tweening::DOPath(*transform(), runPathPoints, speed)
                    .SetSpeedBased()
                    .SetLookAt(kLookAhead)
                    .OnComplete([self = Engine::Ptr<BirdButifyController>(this)] {
                      if (self) self->EndFlight();
                    });
}

void BirdButifyController::BuildPath() {
  const Engine::Vector3 position = transform()->position();
  Engine::Vector3 away(0.0f);
  if (agressor) {
    const Engine::Vector3 delta = position - agressor->position();
    if (Engine::Magnitude(delta) > 0.00001f) away = Engine::Normalized(delta);
  }
  away.y = 0.0f;
  const float t = Engine::Random::presentation().Range(0.4f, 0.8f);
  const Engine::Vector3 step = 3.0f * (away + (Engine::Vec3::up - away) * t);
  runPathPoints.clear();
  for (int k = 1; k <= kPathPointCount; ++k) {
    Engine::Vector3 point =
        position + step * static_cast<float>(k) + Engine::Random::insideUnitSphere(Engine::Random::presentation());
    Engine::RaycastHit hit;
    // A point inside scenery is pulled out onto the nearest surface.
    if (Engine::Physics::SphereCast(Engine::Ray(point, Engine::Vec3::up), kPointProbeRadius, hit, kPointProbeRadius) &&
        hit.collider) {
      point = Engine::Physics::ClosestPoint(point, *hit.collider);
    }
    runPathPoints.push_back(point);
  }
}

void BirdButifyController::PlayRunParticle() {
  if (!onRunParticle) return;
  auto particle = Engine::Pool::Spawn<Engine::ParticleSystem>(onRunParticle, transform()->position(), Engine::Quat::identity);
  if (!particle) return;
  particle->Play();
  Engine::StartRoutine(particle.get(), ReturnParticleLater(particle, particle->main.duration * 3.0f));
}

Engine::Routine BirdButifyController::DespawnWatchRoutine() {
  co_await Engine::WaitForSeconds{kWatchDelay};
  while (visibleCheckRenderer && visibleCheckRenderer->isVisible()) co_await Engine::NextFrame{};
  EndFlight();
}

void BirdButifyController::EndFlight() {
  if (!isFlying) return;
  isFlying = false;
  flightTween.Kill();
  StopAllCoroutines();
  OnDespawn.Invoke(this);
}

void BirdButifyController::OnDisable() {
  flightTween.Kill();
  isFlying = false;
}

}  // namespace Mechanics::Butify
