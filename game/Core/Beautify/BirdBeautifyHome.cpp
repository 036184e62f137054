#include "game/Core/Beautify/BirdBeautifyHome.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/Extensions/Extensions.h"

namespace Mechanics::Butify {

void BirdBeautifyHome::Init() {
  if (!interactableAreaHelper) return;
  UnsubscribeArea();
  interactableAreaHelper->OnEnterArea.Add(this, &BirdBeautifyHome::Area_OnEnterArea);
  interactableAreaHelper->gameObject()->SetActive(false);
}

void BirdBeautifyHome::SpawnBird() {
  StartCoroutine(SpawnBirdsRoutine(::Extensions::GetRandom(birdSpawnCount, Engine::Random::presentation())));
}

Engine::Routine BirdBeautifyHome::SpawnBirdsRoutine(int count) {
  for (int i = 0; i < count; ++i) {
    co_await StartCoroutine(FindBirdPositionRoutine());
    co_await Engine::WaitForSeconds{1.0f};
    if (!birdPosHit.hit) continue;
    auto bird = Engine::Pool::Spawn<BirdButifyController>(birdTemplate, birdPosHit.position, Engine::Quat::identity,
                                                         transform());
    if (!bird) continue;
    spawnedBird.push_back(bird);
    bird->transform()->SetPosition(birdPosHit.position);
    const Engine::Vector3 normal = Engine::Magnitude(birdPosHit.normal) > 0.0f ? birdPosHit.normal : Engine::Vec3::up;
    const float heading = Engine::Random::presentation().Range(0.0f, 360.0f);
    bird->transform()->SetRotation(Engine::FromToRotation(Engine::Vec3::up, normal) * Engine::AngleAxis(heading, Engine::Vec3::up));
    bird->OnDespawn.Add(this, &BirdBeautifyHome::Bird_OnDespawn);
    bird->Init();
  }
  if (spawnedBird.empty()) {
    DespawnSelf();
    co_return;
  }
  float farthest = 0.0f;
  for (const auto& bird : spawnedBird) {
    farthest = std::max(farthest, Engine::Distance(transform()->position(), bird->transform()->position()));
  }
  if (interactableAreaHelper) {
    interactableAreaHelper->transform()->SetLocalScale(Engine::Vector3(2.0f * farthest));
    interactableAreaHelper->gameObject()->SetActive(true);
  }
}

Engine::Routine BirdBeautifyHome::FindBirdPositionRoutine() {
  for (int attempt = 0; attempt < kMaxPositionAttempts; ++attempt) {
    const Engine::Vector3 candidate =
        transform()->position() + Engine::Random::insideUnitSphere(Engine::Random::presentation()) * birdSpawnRadius;
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(candidate, hit, kNavMeshSearchDistance, Engine::NavMesh::AllAreas)) continue;
    bool tooClose = false;
    for (const auto& bird : spawnedBird) {
      if (bird && Engine::Distance(bird->transform()->position(), hit.position) < kMinBirdDistance) tooClose = true;
    }
    if (tooClose) continue;
    if (visibleChecker) {
      visibleChecker->transform()->SetPosition(hit.position);
      co_await Engine::NextFrame{};
      if (visibleChecker->isVisible()) continue;
    }
    birdPosHit = hit;
    co_return;
  }
  birdPosHit = Engine::NavMeshHit{};
}

void BirdBeautifyHome::Area_OnEnterArea(Core::Interactions::InteractableArea::Character* character) {
  StopAllCoroutines();
  if (interactableAreaHelper) interactableAreaHelper->gameObject()->SetActive(false);
  Engine::Transform* aggressor =
      character && character->SceneObject() ? character->SceneObject()->transform() : nullptr;
  const auto birds = spawnedBird;
  for (const auto& bird : birds) {
    if (bird) bird->Run(aggressor);
  }
}

void BirdBeautifyHome::Bird_OnDespawn(BirdButifyController* bird) {
  if (!bird) return;
  bird->OnDespawn.Remove(this, &BirdBeautifyHome::Bird_OnDespawn);
  std::erase_if(spawnedBird, [bird](const auto& b) { return !b || b.get() == bird; });
  Engine::Pool::Despawn(bird->gameObject());
  if (spawnedBird.empty()) DespawnSelf();
}

void BirdBeautifyHome::DespawnSelf() {
  StopAllCoroutines();
  UnsubscribeArea();
  OnDespawn.Invoke(this);
  Engine::Pool::Despawn(gameObject());
}

void BirdBeautifyHome::UnsubscribeArea() {
  if (interactableAreaHelper) interactableAreaHelper->OnEnterArea.Remove(this, &BirdBeautifyHome::Area_OnEnterArea);
}

void BirdBeautifyHome::OnDestroy() { UnsubscribeArea(); }

}  // namespace Mechanics::Butify
