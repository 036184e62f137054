#include "game/Core/Characters/Actors/VIP/VIPActorMoneySpawner.h"

#include <cmath>

#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/dotnet/Numeric.h"
#include "engine/math/Mathf.h"
#include "engine/math/Spline.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"

namespace Core::Characters::Actors {

namespace {

constexpr float kDropInterval = 1.0f;
constexpr float kStartHeight = 1.0f;
constexpr float kFlightTopHeight = 2.0f;
// A mesh point this high is on a roof or a counter, not on the ground around the VIP.
constexpr float kMaxLandingHeight = 1.0f;
constexpr int kPathSubdivisions = 10;

}  // namespace

void VIPActorMoneySpawner::StartSpawn() {
  StopSpawn();
  spawnMoneyRoutine = StartCoroutine(SpawnMoneyRoutine());
}

void VIPActorMoneySpawner::StopSpawn() {
  StopCoroutine(spawnMoneyRoutine);
  spawnMoneyRoutine = {};
}

uint64_t VIPActorMoneySpawner::MoneyPerDrop(float total, float duration) {
  // The quotient in single precision, as authored; only its conversion is made safe.
  const float perDrop = total / duration;
  return Engine::Numeric::TruncateToUInt64(static_cast<double>(perDrop));
}

std::vector<uint64_t> VIPActorMoneySpawner::SplitMoney(uint64_t moneyPerDrop, int count, int remainderIndex) {
  const uint64_t n = count < 1 ? 1 : static_cast<uint64_t>(count);
  std::vector<uint64_t> values(n, moneyPerDrop / n);
  const size_t index = remainderIndex < 0 || static_cast<uint64_t>(remainderIndex) >= n ? 0 : static_cast<size_t>(remainderIndex);
  values[index] += moneyPerDrop % n;
  return values;
}

Engine::Vector3 VIPActorMoneySpawner::FindLandingPoint(const Engine::Vector3& origin) const {
  const int attempts = sampleSettings.Attempts;
  if (attempts < 1) return Engine::Vector3(0.0f);
  float radius = sampleSettings.AreaRange.x;
  const float growth = attempts > 1 ? (sampleSettings.AreaRange.y - sampleSettings.AreaRange.x) / static_cast<float>(attempts - 1) : 0.0f;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const float angle = Engine::Random::Range(0.0f, 360.0f) * Engine::Mathf::Deg2Rad;
    const float distance = Engine::Random::Range(randomDropRange.x, randomDropRange.y);
    Engine::Vector3 candidate = origin + Engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * distance;
    candidate.y = 0.0f;
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(candidate, hit, radius, sampleSettings.AreaMask) && hit.position.y < kMaxLandingHeight)
      return hit.position;
    radius += growth;
  }
  return origin;
}

Engine::Routine VIPActorMoneySpawner::SpawnMoneyRoutine() {
  for (int i = 0; static_cast<float>(i) < moneyDropDuration; ++i) {
    StartCoroutine(DropRoutine(MoneyPerDrop(totalMoneyDrop, moneyDropDuration)));
    co_await Engine::WaitForSeconds{kDropInterval};
  }
}

Engine::Routine VIPActorMoneySpawner::DropRoutine(uint64_t moneyPerDrop) {
  const int count = Engine::Random::Range(randomItemsCount.x, randomItemsCount.y);
  const std::vector<uint64_t> values =
      SplitMoney(moneyPerDrop, count, Engine::Random::Range(0, count - 1));
  const Engine::Vector3 origin = transform()->position();
  const Engine::Vector3 start = origin + Engine::Vector3(0.0f, kStartHeight, 0.0f);
  const Engine::Vector3 landing = FindLandingPoint(origin);
  Engine::Vector3 middle = (start + landing) * 0.5f;
  middle.y = kFlightTopHeight;
  for (size_t i = 0; i < values.size(); ++i) {
    // Templates are built unrotated, so the item keeps the money template's own rotation.
    auto item = Engine::Pool::Spawn<::Core::Income::ResourceItem>(moneyItemPrefab, start, Engine::Quat::identity);
    if (item) {
      ::Core::Income::LocationResourceHelper::AddResource(item.get());
      item->value = values[i];
      const Engine::Vector3 end = landing + moneyItemStackOffset * static_cast<float>(i);
      Engine::Tweening::DOPath(*item->transform(), {middle, end}, moneyDropAnimTime, Engine::PathType::CatmullRom,
                               kPathSubdivisions)
          .SetEase(moneyDropAnimCurve);
    }
    if (i + 1 < values.size()) co_await Engine::WaitForSeconds{moneyItemSpawnInterval};
  }
}

}  // namespace Core::Characters::Actors
