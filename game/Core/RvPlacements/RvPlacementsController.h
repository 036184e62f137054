#pragma once
// The rewarded placements of a location: it starts the location's spawners and hands out spots.
// A spot goes to a spawner only while fewer spots are taken than the cap; the spot is the empty,
// active one nearest the player.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

class RvPlacementHolder;

namespace Core::Characters::Player {
class Hero;
}

namespace Core::RvPlacements {

class RvPlacementsController : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<RvPlacementSpawnerBase>> rvPlacementSpawners;
  int maxPlacementsCount = 3;
  std::vector<Engine::Ptr<RvPlacementHolder>> placementHolders;
  Engine::Ptr<::Core::Characters::Player::Hero> hero;

  void RvPlacementSpawner_OnSpawnAttempt(const RvPlacementSpawnerBase::Reply& reply);
  RvPlacementHolder* GetNearEmptyRvHolder() const;
  int GetCurrentPlacementsCount() const;
  bool IsCanSpawn() const;

  // Developer tools.
  void FindAllPlacementHolders();
  void SpawnItemsTest(const Engine::Template& placementTemplate);
  void DespawnItemsTest();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
};

}  // namespace Core::RvPlacements
