#pragma once
// The idle-income offer on a timer from the start of the location.
#include "game/Core/RvPlacements/RvIdleIncomeOffer.h"

namespace Core::RvPlacements {

class RvIdleIncomeSpawner : public RvIdleIncomeOffer<RvPlacementSpawnerBase> {
 public:
  void Init() override;
};

}  // namespace Core::RvPlacements
