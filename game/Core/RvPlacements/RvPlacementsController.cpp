/*
 * Answers the spawners' requests for a spot. An attempt picks the nearest usable holder, checks
 * the cap and replies within the same call; the spawner then occupies the holder, which raises the
 * count that the next attempt sees. Nothing is reserved here, so a spawner that does not call the
 * holder's Init leaves the spot free.
 */
#include "game/Core/RvPlacements/RvPlacementsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/RvPlacements/RvPlacement.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::RvPlacements {

void RvPlacementsController::Awake() {
  using ::Infrastructure::Services::GameFactory;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GameFactory>()) hero = Service::Get<GameFactory>()->Player();
  // Subscribing comes in Awake and the spawners are started in Start, so the handler is in place
  // before their first attempt.
  Subscribe();
}

void RvPlacementsController::Start() {
  for (auto& spawner : rvPlacementSpawners)
    if (spawner) spawner->Init();
}

void RvPlacementsController::OnDisable() { Unsubscribe(); }

void RvPlacementsController::Subscribe() {
  for (auto& spawner : rvPlacementSpawners)
    if (spawner)
      spawner->SubscribeOnSpawnAttempt(this, [this](const RvPlacementSpawnerBase::Reply& reply) {
        RvPlacementSpawner_OnSpawnAttempt(reply);
      });
}

void RvPlacementsController::Unsubscribe() {
  for (auto& spawner : rvPlacementSpawners)
    if (spawner) spawner->UnsubscribeOnSpawnAttempt(this);
}

void RvPlacementsController::RvPlacementSpawner_OnSpawnAttempt(const RvPlacementSpawnerBase::Reply& reply) {
  RvPlacementHolder* holder = GetNearEmptyRvHolder();
  // Both must hold: a usable holder and room under the cap. A refusal is still answered, with
  // false and no holder.
  const bool granted = holder && IsCanSpawn();
  if (!reply) return;
  reply(granted, granted ? holder : nullptr);
}

RvPlacementHolder* RvPlacementsController::GetNearEmptyRvHolder() const {
  RvPlacementHolder* best = nullptr;
  float bestDistance = 0.0f;
  // Without a hero, distances are measured from the world origin.
  const Engine::Vector3 from = hero ? hero->transform()->position() : Engine::Vector3(0.0f);
  for (const auto& holder : placementHolders) {
    if (!holder || !holder->IsEmpty() || !holder->gameObject()->activeInHierarchy()) continue;
    const Engine::Vector3 d = holder->transform()->position() - from;
    // The squared distance is enough for comparing and saves the root: offsets (3, 0, 4) and (0,
    // 0, 6) give 25 and 36, so the first is nearer.
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    // Strictly nearer only: on a tie the holder earlier in the list stays.
    if (!best || distance < bestDistance) {
      best = holder.get();
      bestDistance = distance;
    }
  }
  return best;
}

// Counts taken spots, not visible pick-ups: a holder still in its delay after a despawn counts as
// well.
int RvPlacementsController::GetCurrentPlacementsCount() const {
  int count = 0;
  for (const auto& holder : placementHolders)
    if (holder && !holder->IsEmpty()) ++count;
  return count;
}

// With a cap of 3, two taken spots allow another and three refuse it.
bool RvPlacementsController::IsCanSpawn() const { return GetCurrentPlacementsCount() < maxPlacementsCount; }

void RvPlacementsController::FindAllPlacementHolders() {
  placementHolders = Engine::FindObjectsOfType<RvPlacementHolder>(true);
}

// Fills the spots directly, without the holders' Init, so they still count as empty.
void RvPlacementsController::SpawnItemsTest(const Engine::Template& placementTemplate) {
  for (const auto& holder : placementHolders)
    if (holder)
      Engine::Instantiate(placementTemplate, holder->transform()->position(), holder->transform()->rotation(),
                          holder->transform());
}

void RvPlacementsController::DespawnItemsTest() {
  for (const auto& holder : placementHolders) {
    if (!holder) continue;
    // Destroys the object at once instead of despawning it, so neither the shrink nor the pool
    // takes part.
    if (auto placement = holder->gameObject()->GetComponentInChildren<RvPlacement>(true))
      Engine::Object::DestroyImmediate(placement->gameObject());
  }
}

}  // namespace Core::RvPlacements
