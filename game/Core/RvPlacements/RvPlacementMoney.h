#pragma once
// The two sources of a rewarded placement's money: rows by the player's star progress and the
// cost of the location's areas.
#include <cstdint>
#include <vector>

#include "game/Core/Stars/PlayerLevelController.h"

namespace Core::Locations {
class ProgressManager;
}

namespace Core::RvPlacements {

// The placement value of the areas times `multiplier`, truncated; 0 without a manager.
uint64_t AreaCostMoney(const ::Core::Locations::ProgressManager* progressManager, float multiplier);

// The amount of the first row (rows sorted by progress, highest first) the player's progress
// reaches; false when none is reached. Without a level controller the progress is 0.
template <class Row>
bool TryMoneyFromRows(const std::vector<Row>& rows, const ::Core::Stars::PlayerLevelController* level, uint64_t& amount) {
  const int progress = level ? level->CurrentProgress() : 0;
  for (const Row& row : rows)
    if (row.starsProgress <= progress) {
      amount = row.moneyAmount;
      return true;
    }
  return false;
}

}  // namespace Core::RvPlacements
