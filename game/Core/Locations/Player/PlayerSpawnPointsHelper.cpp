#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"

#include <algorithm>

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

namespace Svc = ::Infrastructure::Services;

void PlayerSpawnPointsHelper::ManualAwake() {
  playerSpawnPoints.clear();
  for (auto& point : Engine::FindObjectsOfType<PlayerSpawnpoint>(true)) {
    if (std::find(playerSpawnPoints.begin(), playerSpawnPoints.end(), point) == playerSpawnPoints.end()) {
      playerSpawnPoints.push_back(point);
    }
  }
  if (Svc::Service::Has<Svc::GlobalData>()) Svc::Service::SetTo(globalData);
  Svc::Service::Register<PlayerSpawnPointsHelper>(this);
  isInited = true;
}

void PlayerSpawnPointsHelper::OnDestroy() { isInited = false; }

PlayerSpawnpoint* PlayerSpawnPointsHelper::GetClosestSpawnPoint(const Engine::Vector3& position) const {
  IslandTypes island = globalData ? globalData->saveData->playerIsland.value() : IslandTypes::Island_A;
  struct Candidate {
    PlayerSpawnpoint* point;
    float sqrDistance;
  };
  std::vector<Candidate> candidates;
  candidates.reserve(playerSpawnPoints.size());
  for (const auto& point : playerSpawnPoints) {
    if (!point) continue;
    Engine::Vector3 offset = point->transform()->position() - position;
    candidates.push_back({point.get(), Engine::SqrMagnitude(offset)});
  }
  // Points at equal distance keep the set's order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.sqrDistance < b.sqrDistance; });
  for (const auto& c : candidates) {
    if (c.point->IsOpened() && c.point->IslandType() == island) return c.point;
  }
  return nullptr;
}

Engine::Vector3 PlayerSpawnPointsHelper::GetClosestSpawnPointPosition(const Engine::Vector3& position) const {
  PlayerSpawnpoint* point = GetClosestSpawnPoint(position);
  return point ? point->transform()->position() : Engine::Vector3(0.0f);
}

}  // namespace Core::Locations
