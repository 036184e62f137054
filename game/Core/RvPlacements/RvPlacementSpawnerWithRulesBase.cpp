/*
 * Holds a spawner back until its rules are met. Init either goes on at once, without subscribing,
 * or listens to the rules and checks again at each report.
 */
#include "game/Core/RvPlacements/RvPlacementSpawnerWithRulesBase.h"

#include <algorithm>

namespace Core::RvPlacements {

void RvPlacementSpawnerWithRulesBase::Init() {
  RvPlacementSpawnerBase::Init();
  if (IsAllRuleComplete()) {
    OnAllRulesComplete();
    return;
  }
  RegisterRules();
}

bool RvPlacementSpawnerWithRulesBase::IsAllRuleComplete() const {
  // An empty entry in the list counts as met, so it cannot block the spawner.
  return std::all_of(rulesToSpawn.begin(), rulesToSpawn.end(),
                     [](const Engine::Ptr<Rules::SpawnRuleBase>& rule) { return !rule || rule->IsComplete(); });
}

void RvPlacementSpawnerWithRulesBase::RegisterRules() {
  for (auto& rule : rulesToSpawn)
    if (rule) rule->SubscribeOnRuleComplete(this, [this] { OnRuleComplete(); });
}

void RvPlacementSpawnerWithRulesBase::OnRuleComplete() { DetectionIsAllRuleComplete(); }

void RvPlacementSpawnerWithRulesBase::DetectionIsAllRuleComplete() {
  // The whole list is checked at each report, so the rules may complete in whatever order.
  if (IsAllRuleComplete()) OnAllRulesComplete();
}

void RvPlacementSpawnerWithRulesBase::OnDestroy() {
  for (auto& rule : rulesToSpawn)
    if (rule) rule->UnsubscribeOnRuleComplete(this);
}

}  // namespace Core::RvPlacements
