#pragma once
// Showers the ground around an active VIP with collectable money: one drop a second for the
// drop's duration, each drop split into a few items that fly out and land in a small stack on
// the navigation mesh near the VIP.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/Helpers/NavmeshSampleSettings.h"

namespace Core::Characters::Actors {

class VIPActorMoneySpawner : public Engine::Behaviour {
 public:
  // A collectable money item (`ResourceItem`).
  Engine::Template moneyItemPrefab;
  // Items per drop: from x up to but excluding y.
  Engine::Vector2Int randomItemsCount{2, 4};
  Engine::Vector2 randomDropRange{1.0f, 2.0f};
  ::Core::Helpers::NavmeshSampleSettings sampleSettings;
  Engine::Vector3 moneyItemStackOffset{0.0f, 0.15f, 0.0f};
  float moneyItemSpawnInterval = 0.05f;
  float moneyDropAnimTime = 0.7f;
  Engine::Tweening::Ease moneyDropAnimCurve = Engine::Tweening::Ease::OutFlash;
  float totalMoneyDrop = 0.0f;
  float moneyDropDuration = 0.0f;
  Engine::RoutineHandle spawnMoneyRoutine;

  void Init(float total, float duration) {
    totalMoneyDrop = total;
    moneyDropDuration = duration;
  }
  void StartSpawn();
  // No further drop starts; a drop under way still lets its remaining items go.
  void StopSpawn();

  // One drop's worth: the total over the duration, truncated. A negative or undefined quotient
  // pays nothing and one beyond the amount's range pays the largest amount.
  static uint64_t MoneyPerDrop(float total, float duration);
  // The values of one drop's items: `count` equal shares with the remainder added at
  // `remainderIndex`. Fewer than one item still makes one, so no money is lost.
  static std::vector<uint64_t> SplitMoney(uint64_t moneyPerDrop, int count, int remainderIndex);
  // Where a drop lands: a random mesh point around `origin`, the origin itself when none is
  // found, the world origin when no attempt is allowed.
  Engine::Vector3 FindLandingPoint(const Engine::Vector3& origin) const;

 protected:
  void OnDestroy() override { StopSpawn(); }

 private:
  Engine::Routine SpawnMoneyRoutine();
  Engine::Routine DropRoutine(uint64_t moneyPerDrop);
};

}  // namespace Core::Characters::Actors
