#include "game/Core/Beautify/BeautifySpawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Mechanics::Butify {

void BeautifySpawner::Start() {
  using ::Infrastructure::Services::GameFactory;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GameFactory>()) playerController = Service::Get<GameFactory>()->Player();
  StartCoroutine(SpawnRoutine());
}

void BeautifySpawner::OnDestroy() {
  for (const auto& home : spawnedBirdHome) {
    if (home) home->OnDespawn.Remove(this, &BeautifySpawner::Home_OnDespawn);
  }
}

Engine::Routine BeautifySpawner::SpawnRoutine() {
  while (true) {
    if (static_cast<int>(spawnedBirdHome.size()) >= maxSpawnedBirdHome) {
      co_await Engine::NextFrame{};
      continue;
    }
    co_await Engine::WaitForSeconds{::Extensions::GetRandom(birdSpawnTimeout, Engine::Random::presentation())};
    co_await StartCoroutine(FindHomePositionRoutine());
    if (!birdHomePos.hit) continue;
    auto home = Engine::Pool::Spawn<BirdBeautifyHome>(birdButifyHomeTemplate, birdHomePos.position,
                                                     Engine::Quat::identity, transform());
    if (!home) continue;
    home->transform()->SetPosition(birdHomePos.position);
    spawnedBirdHome.push_back(home);
    home->OnDespawn.Add(this, &BeautifySpawner::Home_OnDespawn);
    home->Init();
    home->SpawnBird();
  }
}

Engine::Routine BeautifySpawner::FindHomePositionRoutine() {
  for (int attempt = 0; attempt < kMaxPositionAttempts; ++attempt) {
    if (!playerController) break;
    const Engine::Vector3 hero = playerController->transform()->position();
    const Engine::Vector3 offset = Engine::Random::insideUnitSphere(Engine::Random::presentation()) * birdSpawnRadius;
    const Engine::Vector3 candidate(hero.x + offset.x, hero.y, hero.z + offset.z);
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(candidate, hit, kNavMeshSearchDistance, Engine::NavMesh::AllAreas)) continue;
    // Every live flock comes from the template, so the nearest one carries the template's spacing.
    BirdBeautifyHome* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& home : spawnedBirdHome) {
      if (!home) continue;
      const float d = Engine::Distance(home->transform()->position(), hit.position);
      if (d < nearestDistance) {
        nearestDistance = d;
        nearest = home.get();
      }
    }
    if (nearest && nearestDistance < nearest->birdSpawnRadius) continue;
    if (visibleChecker) {
      visibleChecker->transform()->SetPosition(hit.position);
      co_await Engine::NextFrame{};
      if (visibleChecker->isVisible()) continue;
    }
    birdHomePos = hit;
    co_return;
  }
  birdHomePos = Engine::NavMeshHit{};
}

void BeautifySpawner::Home_OnDespawn(BirdBeautifyHome* home) {
  if (!home) return;
  home->OnDespawn.Remove(this, &BeautifySpawner::Home_OnDespawn);
  std::erase_if(spawnedBirdHome, [home](const auto& h) { return !h || h.get() == home; });
}

}  // namespace Mechanics::Butify
