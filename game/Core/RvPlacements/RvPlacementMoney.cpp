/*
 * Multiplies the location's placement value and lets RvOfferBonus::ToAmount make the whole amount,
 * so rounding is decided there and not here.
 */
#include "game/Core/RvPlacements/RvPlacementMoney.h"

#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"

namespace Core::RvPlacements {

uint64_t AreaCostMoney(const ::Core::Locations::ProgressManager* progressManager, float multiplier) {
  if (!progressManager) return 0;
  return ::Core::UI::RvOfferBonus::ToAmount(progressManager->GetRvPlacementMoneyValue() * multiplier);
}

}  // namespace Core::RvPlacements
