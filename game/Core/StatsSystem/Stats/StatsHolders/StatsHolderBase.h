#pragma once
// The holder of a character's stats, a data asset. Concrete holders name their stats after their
// own uniqueId and offer them through the small stat views.
#include <string>

#include "engine/core/DataAsset.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class StatsHolderBase : public Engine::DataAsset {
 public:
  std::string uniqueId;
  virtual void Init() {}
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
