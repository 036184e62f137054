#pragma once
// The holder of a character's or business's stats, a data asset. Concrete holders name their
// stats after their own uniqueId and offer them through the small stat views.
#include <string>

#include "engine/core/DataAsset.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class StatsHolderBase : public Engine::DataAsset {
 public:
  std::string uniqueId;
  virtual void Init() {}

 protected:
  // Names the stat after the holder and initialises it; a stat left out of the asset is skipped.
  void InitStat(StatBase* stat, const char* suffix) const {
    if (!stat) return;
    stat->SetUniqueId(uniqueId + suffix);
    stat->Init();
  }
  // A stat left out of the asset counts as 0.
  template <class P>
  static float Value(const P& stat) {
    return stat ? stat->StatValue() : 0.0f;
  }
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
