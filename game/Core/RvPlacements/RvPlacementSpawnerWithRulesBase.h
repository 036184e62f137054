#pragma once
// A spawner that goes on only once all its rules are met (at once when they already are).
#include <vector>

#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"
#include "game/Core/RvPlacements/Rules/SpawnRuleBase.h"

namespace Core::RvPlacements {

class RvPlacementSpawnerWithRulesBase : public RvPlacementSpawnerBase {
 public:
  std::vector<Engine::Ptr<Rules::SpawnRuleBase>> rulesToSpawn;

  void Init() override;
  virtual void OnAllRulesComplete() = 0;

  // True for an empty list.
  bool IsAllRuleComplete() const;
  void RegisterRules();
  void OnRuleComplete();
  void DetectionIsAllRuleComplete();

 protected:
  void OnDestroy() override;
};

}  // namespace Core::RvPlacements
