#pragma once
// Every modifier, stats holder and stat of the game; the holders are initialised when the service
// is created, so it comes before anything that reads a stat. Saved modifiers are found here by id.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::StatsSystem::Stats {
class ModifierBase;
class StatBase;
namespace StatsHolders {
class StatsHolderBase;
}
}  // namespace Core::StatsSystem::Stats

namespace Core::StatsSystem {

class AllModifiersData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  std::vector<Engine::Ptr<Stats::ModifierBase>> allModifiers;
  std::vector<Engine::Ptr<Stats::StatsHolders::StatsHolderBase>> allStatsHolders;
  std::vector<Engine::Ptr<Stats::StatBase>> allStats;

  void OnServiceCreated() override;
  // The first modifier with this id, or none.
  Stats::ModifierBase* GetModifier(const std::string& uniqueID) const;
  // Developer text: every stat's real and visible value.
  std::string GetStatsValueString() const;
};

}  // namespace Core::StatsSystem
